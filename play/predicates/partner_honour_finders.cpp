#include "play/predicates/partner_honour_finders.h"

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

bool FindAQSuitKingPlayed()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            if (!TrumpsAllAccounted() && OppOutOfSuitOf(s)) return false;
            return CurPartnerRank(s, 1) == kAce && OwnRank(s, 1) == kQueen && PlayedRankOf(s, 1) == kKing
                   && PlayedCountOf(s) < 6;
        },
        ScanSuits::SideOnly);
}

bool FindLowDoubletonPartnerAK()
{
    if (!IsSeat(CurSeat)) return false;
    const bool found = ChooseFirstSuit(
        [](i32 s) {
            return HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) < kJack && CurPartnerRank(s, 2) == kKing
                   && CombinedSuitLenOf(s) < 7 && !RankAccountedForInSuit(s, kAce);
        },
        ScanSuits::SideOnly);
    if (!found) return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    PlanSuits[0] = ChosenSuit;
    return true;
}

} // namespace kestrix
