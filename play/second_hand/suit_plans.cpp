#include "play/second_hand/suit_plans.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_holdings.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/trick_tests.h"

namespace kestrix {

bool RuleOfElevenPlacesCards()
{
    const i32 r = LastTrick[1].Rank, s = LeadCard.Suit;
    if (r <= 2 || r >= 7 || !IsSuit(s) || !IsSeat(CurSeat)) return false;
    const i32 dummy = DummySeat();
    i32 k = 0;
    for (i32 rank = r + 1; rank <= kAce; ++rank)
        if (SeatHoldsRank(CurSeat, s, rank) || SeatHoldsRank(dummy, s, rank) || RankPlayedIn(s, rank)) ++k;
    const i32 partner = PartnerOf(CurSeat);
    return k == 10 - r && RankOf(CurSeat, s, 1) < RankOf(partner, s, 1) && RankOf(CurSeat, s, 2) < RankOf(partner, s, 2);
}

namespace {

bool HoldsGuardedHonour(i32 s)
{
    const i32 c1 = RankOf(CurSeat, s, 1), c2 = RankOf(CurSeat, s, 2), c3 = RankOf(CurSeat, s, 3),
              c4 = RankOf(CurSeat, s, 4);
    const i32 l1 = PlayedRankOf(s, 1), l2 = PlayedRankOf(s, 2), l3 = PlayedRankOf(s, 3);
    if (c1 == kAce) return true;
    switch (l1) {
    case kJack: return (c1 == kKing && c2 != 0) || (c1 == kQueen && c3 != 0 && l2 < kQueen);
    case kQueen:
        return (c1 == kKing && c2 != 0) || (c1 == kJack && c3 != 0 && l2 < kJack) ||
               (c1 == kTen && c4 != 0 && l2 < kTen);
    case kKing:
        return (c1 == kTen && c4 != 0 && l3 < kTen) || (c1 == kJack && c3 != 0 && l2 < kJack) ||
               (c1 == kQueen && c2 != 0 && l2 < kQueen);
    case kAce: return c1 == kKing || (c1 == kQueen && c2 != 0 && l2 != kKing) || (c1 == kJack && c3 != 0 && l2 < kJack);
    default: return false;
    }
}

} // namespace

bool PickWeakSuitPlan()
{
    if (!IsSeat(CurSeat)) return false;
    if (CashPlans.SeatA == CurSeat || CashPlans.SeatB == CurSeat) {
        const bool planA = CashPlans.SeatA == CurSeat;
        ChosenSuit = planA ? CashPlans.SuitA : CashPlans.SuitB;
        if (HoldsExactly(CurSeat, ChosenSuit, 1)) {
            if (planA) ClearCashPlanA();
            else ClearCashPlanB();
        }
        return true;
    }
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurrentTrick[1].Suit || (SuitContract && s == DealState.TrumpSuit)) continue;
        if (!HoldsAtLeast(CurSeat, s, 1)) continue;
        CurSuit = s;
        if (HasMasterCard() || PartnerTopIsWinner(false) || HoldsGuardedHonour(s)) continue;
        ChosenSuit = s;
        if (HoldsAtLeast(CurSeat, s, 2)) RecordCashPlan(CashPlans, CurSeat, s);
        return true;
    }
    return false;
}

bool RepeatTopOrWinnerIsMaster()
{
    for (i32 i = 0; i < 4; ++i)
        if (TopOrWinnerIsMaster()) return true;
    return false;
}

i32 StrictLongestDummySuit() { return CountedLongestSuit(); }

i32 FirstCountedDoubletonSuit()
{
    const bool dummy = BidLetter == DummyLetter;
    for (i32 s = 1; s <= 4; ++s)
        if ((dummy ? CountedLenRef(s) : HeldLenRef(s)) == 2) return s;
    return 0;
}

bool OthersOutOfSuit() { return IsSuit(CurSuit) && PlayedCountOf(CurSuit) + BidSeatCurSuitLen() == 13; }

} // namespace kestrix
