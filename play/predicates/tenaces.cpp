#include "play/predicates/tenaces.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool TopTwoAceQueen(i32 seat, i32 suit) { return RankOf(seat, suit, 1) == kAce && RankOf(seat, suit, 2) == kQueen; }

void MarkRow(i32 seat, i32 suit)
{
    if (IsSeat(seat) && IsSuit(suit)) AQTenaceOf(seat, suit) = suit;
}

// The last checks of the tenace table for CurSuit: the side's ace over
// the queen or the jack.
void AQTenaceFinalCheck(i32 me, i32 p, i32 s)
{
    auto c = [me, s](i32 k) { return RankOf(me, s, k); };
    auto q = [p, s](i32 k) { return RankOf(p, s, k); };
    if (TrickMargin > 0 && q(1) == kAce && q(2) != 0 && q(2) != kKing && c(1) != kKing &&
        ((c(1) == kQueen && q(2) == kJack) || q(2) == kQueen)) {
        MarkRow(me, s);
    } else if ((TrickMargin > 0 || ContractLevel() <= 3) && c(1) == kAce && c(2) != 0 && c(2) != kKing &&
               q(1) != kKing && ((q(1) == kQueen && c(2) == kJack) || c(2) == kQueen)) {
        MarkRow(p, s);
    } else if (TopTwoAceQueen(me, s) && c(3) != 0 && q(1) == kJack && q(2) != 0) {
        MarkRow(p, s);
    }
}

} // namespace

void BuildAQTenaceTable()
{
    if (!IsSeat(CurSeat)) return;
    CursorScope keep(CurSeat, CurSuit);
    const i32 me = CurSeat, p = PartnerOf(me);
    const bool bidIsDummy = IsSeat(BidSeat) && BidSeat == DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const i32 lb = BidSeatCurSuitLen(), lc = CountedSuitLen(true);
        auto c = [me, s](i32 k) { return RankOf(me, s, k); };
        auto q = [p, s](i32 k) { return RankOf(p, s, k); };
        if (lb == 0 && lc > 0) {
            if (TopTwoAceQueen(me, s)) MarkRow(me, s);
            continue;
        }
        if (lc == 0 && lb > 0) {
            if (TopTwoAceQueen(me, s)) MarkRow(p, s);
            continue;
        }
        if (lb == 0 && lc == 0) continue;
        if (bidIsDummy) {
            if (TopTwoAceQueen(p, s) && q(lb) > c(lc)) MarkRow(me, s);
            else if (TopTwoAceQueen(me, s) && c(lb) < q(lc)) MarkRow(p, s);
        } else if (TopTwoAceQueen(p, s) && q(lb) < c(lc) && !PartnerShorterInSuit()) {
            MarkRow(me, s);
        } else if (TopTwoAceQueen(me, s) && c(lb) > q(lc) && !RankAccountedFor(kKing)) {
            MarkRow(p, s);
        } else if (TrickMargin > 0 && !SideHasQueen()) {
            if (q(1) == kAce && q(3) != 0 && q(2) != kQueen && c(3) != 0 && c(2) >= kJack) MarkRow(me, s);
            else if (c(1) == kAce && c(2) == kKing && c(3) == kJack && q(3) != 0 && q(1) < kJack) MarkRow(me, s);
            else if (c(1) == kAce && c(3) != 0 && c(2) != kQueen && q(3) != 0 && q(2) >= kJack) MarkRow(p, s);
            else if (q(1) == kAce && q(2) == kKing && q(3) == kJack && c(3) != 0 && c(1) < kJack) MarkRow(p, s);
        }
        AQTenaceFinalCheck(me, p, s);
    }
}

i32 FindAQTenaceSuit(i32 excluded)
{
    if (!IsSeat(CurSeat)) return 0;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == excluded || !HoldsAtLeast(CurSeat, s, 1) || AQTenaceOf(CurSeat, s) == 0) continue;
        CurSuit = s;
        if (SideHasQueen()) {
            ChosenSuit = s;
            return AQTenaceOf(CurSeat, s);
        }
    }
    return 0;
}

bool SideTopsAreWinners(bool useChosen)
{
    CursorScope keep(CurSuit);
    if (useChosen) CurSuit = ChosenSuit;
    const i32 s = CurSuit, p = CurPartner();
    if (!IsSuit(s) || p == 0) return false;
    const i32 myTop = RankOf(CurSeat, s, 1), hisTop = RankOf(p, s, 1);
    i32 ct = myTop, pt = hisTop;
    i32 x = PlayedRankOf(s, 1);
    bool aceFirst = false;
    if (x == kAce && ct > pt) {
        aceFirst = true;
        // Down the played run, or the side's own cards, from the ace.
        for (i32 k = 1; x != 1 && x != -1; ++k) {
            if (k < 13 && PlayedRankOf(s, k) == PlayedRankOf(s, k + 1) + 1) --x;
            else if (SeatHoldsRank(CurSeat, s, x - 1) || SeatHoldsRank(p, s, x - 1) || k == 13) --x;
            else x = -1;
        }
    }
    bool result = myTop == kAce && PartnerPlayedToTrick();
    if (hisTop == kAce && RankOf(p, s, 2) == kKing) pt = kKing;
    else if (myTop == kAce && RankOf(CurSeat, s, 2) == kKing) ct = kKing;
    if (ct + 1 == pt && (x == 0 || x - 1 == pt)) result = true;
    if (ct == 0 || result) return result;
    return (ct == PlayedRankOf(s, 1) + 1 && x != 0 && (pt == x - 2 || pt == x - 1)) || (aceFirst && x != -1) ||
           (ct == kKing && pt == kAce) || (ct == kAce && pt == kKing) || (myTop == kAce && ct - 1 == pt) ||
           (hisTop == kAce && ct + 1 == pt) || (hisTop == kAce && ct + 1 == x && x + 1 == pt);
}

bool IsCurCardWinner()
{
    const i32 c = RankOf(CurSeat, CurSuit, CurCardIdx);
    if (c == 0) return false;
    i32 r = 0;
    if (PlayedRankOf(CurSuit, 1) == kAce) {
        if (RankOf(CurSeat, CurSuit, 1) == kKing) {
            r = 13;
        } else {
            r = kAce;
            for (i32 k = 1; k < 13 && PlayedRankOf(CurSuit, k + 1) == PlayedRankOf(CurSuit, k) - 1; ++k)
                r = PlayedRankOf(CurSuit, k + 1);
        }
    }
    if (c == kAce || c + 1 == r) return true;
    if (RankOf(CurSeat, CurSuit, 2) == kKing && c == kQueen) return true;
    if (RankOf(CurSeat, CurSuit, 1) == kAce && c == kKing) return true;
    if (BidSeatIsDefender()) return false;
    const bool kingTop = RankOf(CurSeat, CurSuit, 1) == kKing || RankOf(CurPartner(), CurSuit, 1) == kKing;
    return kingTop && PlayedRankOf(CurSuit, 2) == kQueen && c == kJack;
}

bool HasGuardedTopHonour()
{
    if (CurSuit < 1) return false;
    const i32 top = RankOf(CurSeat, CurSuit, 1);
    return top == kAce || ((top == kKing || top == kQueen) && HoldsAtLeast(CurSeat, CurSuit, 2)) ||
           (top == kJack && RankOf(CurSeat, CurSuit, 2) == kTen && HoldsAtLeast(CurSeat, CurSuit, 4));
}

bool BothTopsAboveOpps()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 mine = RankOf(CurSeat, CurSuit, 1), his = RankOf(CurPartner(), CurSuit, 1);
    for (i32 opp : {LhoOf(CurSeat), RhoOf(CurSeat)}) {
        const i32 top = RankOf(opp, CurSuit, 1);
        if (top > mine || top > his) return false;
    }
    return true;
}

bool HasMasterTrump() { return HasMasterIn(DealState.TrumpSuit); }

bool HasKingDoubletonAceOut()
{
    return HoldsExactly(CurSeat, CurSuit, 2) && RankOf(CurSeat, CurSuit, 1) == kKing && !RankPlayedIn(CurSuit, kAce);
}

bool HasJackSecondThreePlus() { return RankOf(CurSeat, CurSuit, 2) >= kJack && HoldsAtLeast(CurSeat, CurSuit, 3); }

bool FindKingDoubletonSuit()
{
    ChosenSuit = 0;
    auto kx = [](i32 s) { return HoldsExactly(CurSeat, s, 2) && RankOf(CurSeat, s, 1) == kKing; };
    i32 k1 = 0;
    for (i32 s = 1; s <= 4 && k1 == 0; ++s)
        if (kx(s) && !RankPlayedIn(s, kAce)) k1 = s;
    if (k1 == 0) return false;
    const bool k1Queen = RankOf(CurSeat, k1, 2) == kQueen;
    i32 k2 = 0;
    for (i32 s = 1; s <= 4 && k2 == 0; ++s)
        if (s != k1 && kx(s) && (k1Queen || !RankPlayedIn(s, kAce) || RankOf(CurSeat, s, 2) == kQueen)) k2 = s;
    ChosenSuit = (k2 != 0 && RankOf(CurSeat, k2, 2) < RankOf(CurSeat, k1, 2)) ? k2 : k1;
    return true;
}

bool AceLongSuitKingQueenOut()
{
    return !IsCurSuitSideLong() && RankOf(CurSeat, CurSuit, 1) == kAce && !RankAccountedFor(kKing) &&
           !RankAccountedFor(kQueen) && PlayedCount(false) == 0 && CombinedSuitLen() >= 7 &&
           RankOf(CurSeat, CurSuit, 2) >= kEight && HoldsAtLeast(CurSeat, CurSuit, 5) &&
           RankOf(CurPartner(), CurSuit, 2) >= kEight;
}

bool OtherSuitTwoTopWinners(i32 a, i32 b)
{
    if (CurSuit != a && CurSuit != b) return false;
    CursorScope keep(CurSuit);
    if (!HasMasterCard() || HasTwoTopWinners()) return false;
    CurSuit = CurSuit == a ? b : a;
    return HasMasterCard() && HasTwoTopWinners();
}

bool OtherSuitMasterForEntry(i32 a, i32 b)
{
    const i32 s = a != CurSuit ? a : b;
    if (!IsSuit(s) || !HoldsAtLeast(CurPartner(), s, 1)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    const bool touching = RankOf(CurSeat, s, 2) != 0 && RankOf(CurSeat, s, 1) == RankOf(CurSeat, s, 2) + 1;
    return HasMasterCard() && (IsCurSuitSideLong() || touching);
}

i32 OnlyOtherSuitSingleton()
{
    if (!HoldsAtLeast(CurSeat, CurSuit, 1)) return 0;
    i32 other = 0, n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && HoldsAtLeast(CurSeat, s, 1)) {
            other = s;
            ++n;
        }
    return n == 1 && HoldsExactly(CurSeat, other, 1) ? other : 0;
}

bool SingletonSuitTopsTouch()
{
    if (BidSeatIsDefender()) return false;
    const i32 s = OnlyOtherSuitSingleton();
    if (s == 0) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    const i32 mine = RankOf(CurSeat, s, 1), his = RankOf(CurPartner(), s, 1);
    if (mine - his != 1 && his - mine != 1) return false;
    if (HoldsAtLeast(CurPartner(), s, 2) && HasMasterCard()) return false;
    if (HoldsAtLeast(CurSeat, s, 2) && PartnerTopIsWinner(false)) return false;
    return true;
}

bool LongFitLowCardSafe()
{
    if (CurCardIdx < 2 || CurSuit != LongFitSuit) return false;
    const i32 single = OnlyOtherSuitSingleton();
    if (single == 0) return false;
    if (CurCardIdx != 2 || !HasTwoTopWinners() || HasMasterIn(single)) return true;
    i32 a = 0, b = 0;
    return !FindTwoSuitsHeld(a, b);
}

i32 CountGuardedKingsOffAce()
{
    const i32 p = CurPartner();
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (BidHand[s][1].Rank != kKing || BidHand[s][2].Rank == 0) continue;
        bool partnerAce = RankOf(p, s, 1) == kAce;
        for (i32 k = 1; k <= 13; ++k)
            if (PlayedCards[s][k].Rank == kAce && PlayedCards[s][k].Seat == p) partnerAce = true;
        if (!partnerAce) ++n;
    }
    return n;
}

bool SideHasFourControls()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat, EvalSeat, CurCardIdx);
    const i32 entryEval = EvalSeat;
    const i32 p = PartnerOf(CurSeat);
    EvalSeat = p;
    CurSeat = p;
    LoadHandBySuit();
    const i32 a1 = CountAces(), k1 = CountGuardedKingsOffAce();
    CurSeat = keep.Saved<0>();
    EvalSeat = entryEval;
    LoadHandBySuit();
    const i32 a2 = CountAces(), k2 = CountGuardedKingsOffAce();
    return a1 + k1 >= 4 || a2 + k2 >= 4 || a1 + k1 + a2 + k2 >= 4;
}

bool PartnerTenaceUnderAceOut()
{
    const i32 p = CurPartner();
    if (!IsSeat(p)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        const i32 second = RankOf(p, s, 2);
        const bool queenSecond = second == kQueen && HoldsAtLeast(p, s, 3);
        const bool jackSecond = second == kJack && HoldsAtLeast(p, s, 4) && !RankAccountedForInSuit(s, kKing);
        if (!queenSecond && !jackSecond) continue;
        if (RankOf(CurSeat, s, 1) >= RankOf(p, s, 1) || RankAccountedForInSuit(s, kAce)) continue;
        if (SuitContract && (ShowedOutOf(LhoOf(CurSeat), s) || ShowedOutOf(RhoOf(CurSeat), s))) continue;
        return true;
    }
    return false;
}

} // namespace kestrix
