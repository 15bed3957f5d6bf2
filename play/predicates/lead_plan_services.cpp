#include "play/predicates/lead_plan_services.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

bool PlanPartnerSingleAceSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool found = ChooseFirstSuit(
        [](i32 s) {
            return NothingPlayedInSuit(s) && BidHand[s][3].Rank == kTen && PartnerHeldCount(s) == 1 &&
                   PartnerTop(s, 1) == kAce && CombinedSuitLenOf(s) < 6 && !RankAccountedForInSuit(s, kKing);
        },
        ScanSuits::SideOnly);
    if (!found) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

bool HasQuietSideSuit()
{
    if (!IsSeat(CurSeat)) return false;
    return FirstSuitPassing(
               [](i32 s) {
                   if (s == ShortWeakSuit || CombinedSuitLenOf(s) >= 7) return false;
                   const bool untouched = NothingPlayedInSuit(s) && OwnHoldsAtLeast(s, 3) &&
                                          PartnerHoldsAtLeast(s, 3) && OwnTop(s, 2) < kQueen &&
                                          PartnerTop(s, 2) < kQueen;
                   const bool lowAndOpen = !PlayedAtLeast(s, 8) && !HasMasterIn(s) && !PartnerHoldsMasterIn(s) &&
                                           OwnTop(s, 1) < kTen && PartnerTop(s, 1) < kTen &&
                                           OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2);
                   return untouched || lowAndOpen;
               },
               ScanSuits::SideOnly) != 0;
}

} // namespace kestrix
