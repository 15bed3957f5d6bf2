#include "play/second_hand/cashing_plans.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/second_hand/entries.h"

namespace kestrix {

bool PickCashingSuitPlan()
{
    if (!IsSeat(CurSeat)) return false;
    if (CashingPlans.SeatA == CurSeat || CashingPlans.SeatB == CurSeat) {
        const bool planA = CashingPlans.SeatA == CurSeat;
        ChosenSuit = planA ? CashingPlans.SuitA : CashingPlans.SuitB;
        // The last card of the suit ends the plan.
        if (HoldsExactly(CurSeat, ChosenSuit, 1)) {
            if (planA) CashingPlans.SeatA = CashingPlans.SuitA = 0;
            else CashingPlans.SeatB = CashingPlans.SuitB = 0;
        }
        return true;
    }
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurrentTrick[1].Suit || (SuitContract && s == DealState.TrumpSuit)) continue;
        if (!HoldsAtLeast(CurSeat, s, 1)) continue;
        CurSuit = s;
        if (!HasMasterCard() || PartnerTopIsWinner(false)) continue;
        ChosenSuit = s;
        if (HoldsAtLeast(CurSeat, s, 2)) RecordCashPlan(CashingPlans, CurSeat, s);
        return true;
    }
    return false;
}

bool SlamOnlyTrumpsLeft()
{
    CurSuit = CurrentTrick[1].Suit;
    const bool slam = ContractLevel() >= 6 && CombinedSuitLen() < 6;
    const bool result = slam && !HasMasterCardWithTrick(false) && !OppOutOfCurSuit() && HoldsOnlyTrumps(false);
    CurSuit = DealState.TrumpSuit;
    return result;
}

bool FindSideSuitFewHonours()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        if (!HoldsAtLeast(CurSeat, s, 4) || !HoldsAtLeast(partner, s, 3)) continue;
        const i32 m1 = RankOf(CurSeat, s, 1), m2 = RankOf(CurSeat, s, 2), m3 = RankOf(CurSeat, s, 3),
                  m4 = RankOf(CurSeat, s, 4);
        const i32 p1 = RankOf(partner, s, 1), p2 = RankOf(partner, s, 2);
        const bool kingSecond = m2 == kKing && m4 <= kEight && p1 <= kEight;
        const bool twoTops = m1 >= kKing && p1 >= kKing && m3 <= kEight && p2 <= kEight;
        if (!kingSecond && !twoTops) continue;
        if (SideDealtTopHonours(s, false)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
