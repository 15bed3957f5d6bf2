// The declaring side's plans at the start of a suit contract: whether to
// keep to a planned line (ruffing in the short hand or crossruffing before
// drawing trumps), sometimes with the side suit of the plan. CurSeat is
// declarer and its partner the dummy.
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/counting.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool Above(i32 x, i32 y) { return x == y + 1; }

// The finders of the plans write the plan suit as soon as they find it.
bool FindPlanSuit(bool (*fits)(i32 suit))
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && fits(s)) {
            PlanSuits[0] = s;
            return true;
        }
    return false;
}

// The dummy's strictly longest suit has lost its fifth card, or there is
// none.
bool DummyLongSuitShortNow()
{
    const i32 ls = DummyShape.LongSuit;
    return ls == 0 || DummyRank(ls, 5) == 0;
}

bool TopTrumpIsAce()
{
    const i32 t = DealState.TrumpSuit;
    return OwnRank(t, 1) == kAce || DummyRank(t, 1) == kAce;
}

// The opponents' Michaels cue bid: its bidder is on the other side.
bool OppMadeMichaelsCue()
{
    return IsNorthSouth(BidSeat) ? MichaelsBidder == 'E' || MichaelsBidder == 'W'
                                 : MichaelsBidder == 'N' || MichaelsBidder == 'S';
}

// One of the six control combinations of a suit, with H the hand whose
// honours count and S the other.
i32 ControlPoints(i32 h, i32 o, i32 s)
{
    auto H = [&](i32 k) { return RankOf(h, s, k); };
    auto S = [&](i32 k) { return RankOf(o, s, k); };
    i32 n = 0;
    n += H(1) == kAce && S(1) != 0;
    n += H(2) == kKing && S(2) != 0;
    n += H(1) == kKing && S(2) != 0 && S(1) == kAce;
    n += H(2) == kQueen && S(3) != 0 && S(1) == kAce;
    n += H(1) == kQueen && S(3) != 0 && S(2) == kKing;
    n += H(2) == kJack && S(4) != 0 && S(2) == kKing;
    return n;
}

} // namespace

bool FindShortOppDummyFour()
{
    return FindPlanSuit([](i32 s) {
        return HoldsExactly(CurSeat, s, 1) && OwnRank(s, 1) <= kTen && HoldsExactly(DummySeat(), s, 4) && DummyRank(s, 3) <= kJack;
    });
}

bool FindShortOppDummyFourLow()
{
    return FindPlanSuit(
        [](i32 s) { return HoldsExactly(CurSeat, s, 1) && HoldsExactly(DummySeat(), s, 4) && DummyRank(s, 1) <= kTen; });
}

bool FindVoidOppDummyLength()
{
    return FindPlanSuit([](i32 s) { return OwnRank(s, 1) == 0 && DummyRank(s, 3) != 0 && DummyRank(s, 1) != kAce; });
}

bool FindDummyShortOppFour()
{
    return FindPlanSuit([](i32 s) {
        return HoldsExactly(DummySeat(), s, 1) && DummyRank(s, 1) <= kTen && HoldsExactly(CurSeat, s, 4) && OwnRank(s, 3) <= kJack;
    });
}

bool TrumpsInterlockWithDummy()
{
    const i32 t = DealState.TrumpSuit;
    const i32 c1 = OwnRank(t, 1), c2 = OwnRank(t, 2), c3 = OwnRank(t, 3), c4 = OwnRank(t, 4), c5 = OwnRank(t, 5);
    const i32 d1 = DummyRank(t, 1), d2 = DummyRank(t, 2), d3 = DummyRank(t, 3), d5 = DummyRank(t, 5);
    bool seq = Above(c1, d1) || (d1 == kAce && c1 == kKing);
    bool a = false, b = false;
    if ((seq && Above(d1, c2)) || Above(c2, d1) || Above(c2, c3)) {
        if (Above(c2, d1)) seq = true;
        else if (Above(d1, d2)) a = true;
    }
    // The third and the fourth card step down the same way.
    auto step = [&](i32 ck, i32 next) {
        if (!((seq && Above(d1, ck)) || Above(ck, d1) || Above(ck, next))) return;
        if (Above(ck, d1)) seq = true;
        else if (!seq && Above(d1, d2)) a = true;
        else if (!a && seq && Above(d2, d3)) b = true;
    };
    step(c3, c4);
    if (seq && Above(c3, d2)) a = true;
    step(c4, c5);
    if (seq && Above(c4, d2)) a = true;
    if (((seq && Above(d1, c5)) || Above(c5, d1) || Above(c5, d5)) && !Above(c5, d1)) {
        if (seq && Above(c5, d2)) a = true;
        else if (!seq && Above(d1, d2)) a = true;
        else if (!a && seq && Above(d2, d3)) b = true;
    }
    if (a && Above(c5, d3)) b = true;
    if (a && Above(d2, d3)) b = true;
    return b;
}

bool CountedHandIs4333()
{
    for (i32 s = 1; s <= 4; ++s) {
        const i32 n = CountedLenRef(s);
        if (n != 3 && n != 4) return false;
    }
    return true;
}

bool ControlsWithDummy(bool ownHonours)
{
    const i32 own = CurSeat, dummy = DummySeat();
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) n += ownHonours ? ControlPoints(own, dummy, s) : ControlPoints(dummy, own, s);
    return n == 3 || (n > 3 && (CountedHandIs4333() || ContractLevel() >= 6));
}

namespace {

// The rules of the plan, each a condition read from left to right; the
// first that holds keeps the plan.
bool GrandWithLongTrumps(i32 t, i32 dt, i32 bt)
{
    return ContractLevel() == 7 && dt == 4 && bt == 5 && DummyShape.LongSuit == 0 && OwnRank(t, 4) >= kNine &&
           OwnRank(t, 3) >= kJack && DummyRank(t, 4) >= kSeven && ControlsWithDummy(true);
}

bool GrandWithSixTrumps(i32 t, i32 dt, i32 bt)
{
    return ContractLevel() == 7 && dt == 3 && bt == 6 && DummyLongSuitShortNow() && OwnRank(t, 4) >= kEight &&
           OwnRank(t, 3) >= kJack && DummyRank(t, 3) >= kNine && ControlsWithDummy(true);
}

bool GrandWithFiveHonours(i32 t, i32 dt, i32 bt)
{
    return ContractLevel() == 7 && dt == 3 && bt == 5 && DummyShape.LongSuit == 0 && OwnRank(t, 4) >= kTen &&
           OwnRank(t, 3) >= kQueen && SideTrumpHonourCount() == 5 && TopOfEqualLongSuits() == SideAgreedSuit() &&
           ControlsWithDummy(true);
}

bool SlamFourFourRuff(i32 t, i32 dt, i32 bt)
{
    return ContractLevel() == 6 && dt == 4 && bt == 4 && DummyLongSuitShortNow() &&
           (TrumpsInterlockWithDummy() || (OwnRank(t, 2) >= kTen && DummyRank(t, 2) >= kTen && SideTrumpLen >= 8)) &&
           FindShortOppDummyFour() && ControlsWithDummy(false);
}

// Rule five names the plan suit without keeping the plan.
bool SlamSingletonSuitPlan(i32 t, i32 dt, i32 bt)
{
    if (!(ContractLevel() == 6 && dt == 4 && SolidTrumpsAKQ() && bt == 5 && OwnRank(t, 2) >= kTen && DummyRank(t, 2) >= kTen &&
          FindVoidOppDummyLength() && ControlsWithDummy(false) && SideTrumpLen >= 9 &&
          LastPartnerSideSingleton(CurSeat)))
        return false;
    const i32 s = ChosenSuit;
    if (DummyRank(s, 1) < kKing || OwnRank(s, 1) < kKing || BidSeatChosenSuitLen() < 7) return false;
    PlanSuits[0] = s;
    return true;
}

bool SlamVoidOppositeLength(i32 t, i32 dt, i32 bt)
{
    return ContractLevel() == 6 && dt == 4 && SolidTrumpsAKQ() && bt == 5 &&
           (TrumpsInterlockWithDummy() || (OwnRank(t, 2) >= kTen && DummyRank(t, 2) >= kTen)) && FindVoidOppDummyLength() &&
           ControlsWithDummy(false);
}

bool SlamEightTrumpsFiveHonours(i32 dt, i32 bt)
{
    const i32 ls = DummyShape.LongSuit;
    return ContractLevel() == 6 && dt == 3 && SolidTrumpsAKQ() && bt == 5 && TrumpsInterlockWithDummy() &&
           SideTrumpHonourCount() == 5 && ControlsWithDummy(false) && ls > 0 && DummyRank(ls, 5) == 0 && SideTrumpLen == 8 &&
           !SideDealtTopHonours(ls, true);
}

bool GameRuffInDummy(i32 dt, i32 bt)
{
    return ContractLevel() < 6 && dt == 3 && bt == 5 && DummyLongSuitShortNow() && TopTrumpIsAce() &&
           FindShortOppDummyFour() && ControlsWithDummy(false) && !(OppFirstBidByLHO() && OppMadeMichaelsCue());
}

bool TransferRuffInHand(i32 dt, i32 bt)
{
    const i32 longest = LongestSuit();
    return TransferDoneF && dt == 5 && bt == 3 && (LongestSuitLen() == 0 || OwnRank(longest, 5) == 0) && TopTrumpIsAce() &&
           FindDummyShortOppFour() && ControlsWithDummy(true);
}

bool PartScoreCrossruff(i32 dt, i32 bt)
{
    return ContractLevel() < 5 && !TransferDoneF && dt == 3 && bt == 5 && LongestSuitLen() > 0 && TopTrumpIsAce() &&
           FindShortOppDummyFourLow() && ControlsWithDummy(true) && TrumpsInterlockWithDummy() &&
           SideTrumpHonourCount() == 1;
}

bool SixTrumpsBesideDummySuit(i32 t, i32 dt, i32 bt)
{
    const i32 ls = DummyShape.LongSuit;
    return ContractLevel() < 6 && !TransferDoneF && dt == 3 && bt == 6 && ls > 0 && DummyRank(ls, 5) == 0 &&
           DummyRank(ls, 2) >= kQueen && OwnRank(t, 4) >= kJack && OwnRank(t, 5) < kNine && DummyRank(t, 2) >= kNine && SideTrumpHonourCount() == 5;
}

} // namespace

void PlanTrumpContract()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return;
    const i32 dt = DummyTrumpLen(), bt = BidSeatTrumpLen();
    if (GrandWithLongTrumps(t, dt, bt) || GrandWithSixTrumps(t, dt, bt) || GrandWithFiveHonours(t, dt, bt) ||
        SlamFourFourRuff(t, dt, bt)) {
        PlanKeepF = true;
        return;
    }
    if (SlamSingletonSuitPlan(t, dt, bt)) return;
    if (SlamVoidOppositeLength(t, dt, bt) || SlamEightTrumpsFiveHonours(dt, bt) || GameRuffInDummy(dt, bt) ||
        TransferRuffInHand(dt, bt)) {
        PlanKeepF = true;
        return;
    }
    if (PartScoreCrossruff(dt, bt)) {
        PlanKeepF = true;
        PlanActiveF = true;
        SuitMemo = t;
        return;
    }
    if (SixTrumpsBesideDummySuit(t, dt, bt)) {
        PlanKeepF = true;
        SuitMemo = t;
    }
}

} // namespace kestrix
