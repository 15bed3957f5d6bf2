#include "play/predicates/nt_defence_tests.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/sides.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

i32 DummyTopOf(i32 s) { return IsSuit(s) ? RankOf(DummySeat(), s, 1) : 0; }

// The first choice and the second of the two suits left when the last
// trick's suit is `p` and the opening lead's `o` (p != o).
void SwitchPair(i32 p, i32 o, i32& x, i32& y)
{
    // Rows by (p, o), spades 1, hearts 2, clubs 3, diamonds 4.
    static constexpr i32 kFirst[5][5] = {
        {0, 0, 0, 0, 0}, {0, 0, 4, 4, 3}, {0, 4, 0, 4, 3}, {0, 4, 4, 0, 1}, {0, 3, 1, 1, 0}};
    static constexpr i32 kSecond[5][5] = {
        {0, 0, 0, 0, 0}, {0, 0, 3, 2, 2}, {0, 3, 0, 1, 1}, {0, 2, 1, 0, 2}, {0, 2, 3, 2, 0}};
    x = kFirst[p][o];
    y = kSecond[p][o];
}

} // namespace

bool HonourDoubletonInFreshSuit(i32 suit)
{
    if (!IsSuit(suit) || !IsSeat(CurSeat) || PlayedAtLeast(suit, 3) || PlayedRankOf(suit, 1) >= kQueen) return false;
    const i32 top = RankOf(CurSeat, suit, 1);
    return HoldsExactly(CurSeat, suit, 2) && (top == kQueen || top == kKing);
}

bool FindMajorEightFourthNoAce()
{
    for (i32 s = 1; s <= 2; ++s) {
        if (OwnRank(s, 4) >= kNine && OwnRank(s, 1) != kAce) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool TopWinnersDefeatContract()
{
    CursorScope keep(CurSuit);
    i32 total = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!HasMasterCard()) continue;
        ++total;
        if (!HasTwoTopWinners()) continue;
        ++total;
        if (HasThreeTopWinners()) ++total;
    }
    return DefeatsContractWith(total);
}

bool DummyPointsMakeNTGame()
{
    const i32 dummy = LetterToSeat(DummyLetter);
    if (!IsSeat(dummy)) return false;
    const i32 h = PointTable[dummy - 1];
    return (IsEnemyConvOn("T15_17") && h >= 11) || (IsEnemyConvOn("T16_18") && h >= 10);
}

bool PickSwitchSuitVsDummyHonours()
{
    const i32 p = LastTrick[1].Suit;
    const i32 o = OpeningLd.Suit;
    if (!IsSuit(p) || !IsSuit(o) || p == o) return false;
    i32 x = 0, y = 0;
    SwitchPair(p, o, x, y);
    if (DummyTopOf(y) >= kKing && DummyTopOf(x) <= kJack && OwnHoldsAtLeast(x, 2) && OwnRank(x, 1) >= kKing) {
        ChosenSuit = x;
        return true;
    }
    if (DummyTopOf(x) >= kKing && DummyTopOf(y) <= kJack && OwnHoldsAtLeast(y, 2) && OwnRank(y, 1) >= kKing) {
        ChosenSuit = y;
        return true;
    }
    return false;
}

bool TwoOtherSuitsFourPlayed()
{
    if (IsAuctionSuit(ChosenSuit)) return false;
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != ChosenSuit && PlayedAtLeast(s, 4)) ++n;
    return n >= 2;
}

bool FindAJxSuitVsShortDummy()
{
    const i32 dummy = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit) continue;
        if (!OwnHoldsAtLeast(s, 3) || OwnRank(s, 1) != kAce || OwnRank(s, 2) != kJack) continue;
        if (HoldsAtLeast(dummy, s, 3) || RankOf(dummy, s, 1) > kNine) continue;
        ChosenSuit = s;
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = CurSeat;
        return true;
    }
    return false;
}

bool DummyTricksMakeContract()
{
    CursorScope keep(CurSuit, CurSeat);
    const i32 s0 = CurSuit;
    const i32 dummy = DummySeat();
    const i32 ls = DummyShape.LongSuit;
    CurSeat = dummy;
    i32 count = 0;
    if (IsSuit(ls) && ls != s0 && RankOf(dummy, ls, 3) == kQueen) {
        CurSuit = ls;
        count = CountedSuitLen(true);
    }
    for (i32 s = 1; s <= 4; ++s) {
        if (!((count > 0 && s != ls) || (count == 0 && s != s0))) continue;
        CurSuit = s;
        if (RankOf(dummy, s, 3) == kQueen) count += CountedSuitLen(true);
        else if (RankOf(dummy, s, 1) == kAce) count += 1;
        if (HoldsAtLeast(dummy, s, 2) && RankOf(dummy, s, 1) == kKing) ++count;
        if (HoldsAtLeast(dummy, s, 3) && RankOf(dummy, s, 2) == kQueen) ++count;
        if (HoldsAtLeast(dummy, s, 4) && RankOf(dummy, s, 2) == kJack) ++count;
        if (HoldsAtLeast(dummy, s, 4) && RankOf(dummy, s, 1) == kAce && RankOf(dummy, s, 3) == kTen) ++count;
    }
    ++count;
    return count >= ContractLevel() + 6;
}

bool PartnerMadeSideBid()
{
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    const WideChar p = PartnerLetter();
    return first.By == p || second.By == p;
}

bool AceJackFourUnderDummyKing()
{
    if (!IsSuit(CurSuit)) return false;
    const i32 dummy = DummySeat();
    return OwnHoldsAtLeast(CurSuit, 4) && OwnRank(CurSuit, 1) == kAce && OwnRank(CurSuit, 3) == kJack &&
           HoldsAtLeast(dummy, CurSuit, 2) && RankOf(dummy, CurSuit, 1) == kKing && CountAces() == 1 && CountKings() < 2 &&
           PartnerMadeSideBid();
}

} // namespace kestrix
