#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

// A side suit of CurSeat's A-K (the king second), the queen out, not the
// side's long suit, partner holding two cards at most and a trump, fewer
// than four cards gone: ChosenSuit. CurSuit restored.
bool FindAKSuitPartnerShortWithTrumps()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return OwnRank(s, 2) == kKing && RankStillOut(kQueen) && !IsCurSuitSideLong() &&
                   !PartnerHoldsAtLeast(s, 3) && PartnerHoldsAtLeast(DealState.TrumpSuit, 1) && !PlayedAtLeast(s, 4);
        },
        ScanSuits::SideOnly);
}

} // namespace kestrix
