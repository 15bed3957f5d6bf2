#include "play/predicates/later_play_suit_tests.h"

#include "core/cursor_scope.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool SharedSuitWithTensNoMaster()
{
    if (!IsSeat(CurSeat)) return false;
    return FirstSuitPassing(
               [](i32 s) {
                   if (!OwnHoldsAtLeast(s, 2) || !PartnerHoldsAtLeast(s, 2)) return false;
                   const bool lowSeconds = OwnTop(s, 2) < kTen && PartnerTop(s, 2) < kTen;
                   const bool lowTop = OwnTop(s, 1) < kTen || PartnerTop(s, 1) < kTen;
                   return !(lowSeconds && lowTop) && IsOneOfTopFiveOut(s) && !HasMasterIn(s) &&
                          !PartnerHoldsMasterIn(s);
               },
               ScanSuits::SideOnly) != 0;
}

bool DummyLongSuitAfterPartnerRuff()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 l = DummyShape.LongSuit;
    if (!IsSuit(l) || !FindSideSuitPartnerVoid() || ChosenSuit == l || !PlayedAtLeast(l, 4) ||
        OwnHoldsAtLeast(l, 1) || !PartnerHoldsAtLeast(l, 5))
        return false;
    CurSuit = l;
    return PartnerTopTwoAreWinners();
}

} // namespace kestrix
