#include "play/predicates/top_winners.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// A card tried as played: it goes into the free last played slot of its
// suit and the suit is sorted; Untry takes it out again. A card that is
// empty, or a suit with no free slot, is not tried.
struct Tried {
    TCardRec Card{};
    bool In = false;
};

Tried TryAsPlayed(i32 seat, i32 suit, i32 slot)
{
    Tried t;
    if (!IsSeat(seat) || !IsSuit(suit) || slot < 1 || slot > 13) return t;
    const TCardRec& c = Hands[seat][suit][slot];
    if (c.Rank == 0 || PlayedCards[suit][13].Rank != 0) return t;
    t.Card = c;
    t.Card.Suit = suit;
    t.Card.Seat = seat;
    PlayedCards[suit][13] = t.Card;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    SortPlayedSuit();
    t.In = true;
    return t;
}

void Untry(const Tried& t)
{
    if (!t.In) return;
    CursorScope keep(CurSuit);
    CurSuit = t.Card.Suit;
    RemoveFromPlayed(t.Card);
}

// The walk down the played run from slot k: while the next slot is one
// rank lower, step down (at most n steps), h := the lower card; `run` set
// at every step taken when given.
void WalkPlayedRun(i32 k, i32 n, i32& h, bool* run = nullptr)
{
    for (i32 steps = 0; steps < n && k < 13 && PlayedRankInCurSuit(k + 1) == PlayedRankInCurSuit(k) - 1; ++steps, ++k) {
        h = PlayedRankInCurSuit(k + 1);
        if (run) *run = true;
    }
}

// The same walk down a seat's holding from slot 1.
void WalkHolding(i32 seat, i32 n, i32& x)
{
    for (i32 k = 1; k <= n && k < 13 && RankOf(seat, CurSuit, k + 1) == RankOf(seat, CurSuit, k) - 1; ++k)
        x = RankOf(seat, CurSuit, k + 1);
}

// Neither opponent of CurSeat holds a card of CurSuit above `h`.
bool OppsTopsNotAbove(i32 h)
{
    return RankOf(LhoOf(CurSeat), CurSuit, 1) <= h && RankOf(RhoOf(CurSeat), CurSuit, 1) <= h;
}

} // namespace

bool HasTwoTopWinners()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 p = CurPartner();
    const i32 ct = RankOf(CurSeat, CurSuit, 1), c2 = RankOf(CurSeat, CurSuit, 2);
    i32 pt = RankOf(p, CurSuit, 1), x = pt;
    bool run = false;
    const bool partnersKing = WinningCard.Rank == kKing && WinningCard.Suit == CurSuit && WinningCard.Seat == p;
    if (pt >= kQueen && ct >= kQueen && c2 >= kQueen) return true;
    if (c2 == 0 || (partnersKing && ct == kAce)) {
        if (WinningCard.Rank != kKing || ct != kAce) return false;
        const bool trickOk = TrickPos == 1 || (TrickPos > 1 && CurrentTrick[1].Suit == CurSuit && c2 != 0 &&
                                               (!SuitContract || TrumpsAllAccounted()));
        if (!trickOk) return false;
        return PlayedCount(false) + BidSeatCurSuitLen() == 13 ||
               (!HoldsAtLeast(p, CurSuit, 1) && FindSuitToCash(CurSuit) == 0);
    }
    const Tried tried = TryAsPlayed(CurSeat, CurSuit, 1);
    i32 h = PlayedRankInCurSuit(1);
    if (h > ct) h = PlayedTopRunLow();
    if (h == kAce && pt < c2) {
        run = true;
        WalkPlayedRun(1, c2 - 1, h);
    } else if (h == kAce && c2 < pt) {
        WalkHolding(p, pt - 1, x);
    }
    if (RankOf(p, CurSuit, 1) == kAce && RankOf(p, CurSuit, 2) == kQueen && PlayedRankInCurSuit(1) == kKing) {
        pt = kQueen;
        WalkPlayedRun(2, 9, h, &run);
    }
    if (h != kAce && pt == kAce) WalkPlayedRun(1, 12, h, &run);
    Untry(tried);

    const bool aceFell = PlayedRankInCurSuit(1) == kAce;
    bool result = (h - 1 == pt && c2 + 1 == x) || (h == c2 + 1 && (run || aceFell) && (!run || OppsTopsNotAbove(h)));
    const bool winnerOfSuit = WinningCard.Suit == CurSuit;
    const bool keep = run && TrickStarted() && winnerOfSuit && WinningCard.Seat != p && h == c2 + 1 && HasMasterCard();
    if (!keep) {
        const bool trumpWinner = SuitContract && WinningCard.Suit == DealState.TrumpSuit;
        if (TrickStarted() && (winnerOfSuit || trumpWinner) && WinningCard.Seat != p && WinningCard.Rank > c2) {
            if (!(trumpWinner && aceFell && h == c2 + 1)) result = false;
        } else if (ct == kKing && x == kAce && pt == kQueen && c2 == kJack) {
            result = true;
        }
    }
    if (h == ct && PlayedCount(false) + SideSuitLen() > 11 && TrickPos == 1) result = true;
    return result;
}

bool HasTwoTopWinnersInChosenSuit()
{
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return HasTwoTopWinners();
}

bool PartnerHasTwoTopWinnersInChosenSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat);
    CurSeat = PartnerOf(CurSeat);
    return HasTwoTopWinnersInChosenSuit();
}

bool PartnerTopTwoAreWinners()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 p = CurPartner();
    const i32 ct = RankOf(CurSeat, CurSuit, 1), c2 = RankOf(CurSeat, CurSuit, 2);
    const i32 pt = RankOf(p, CurSuit, 1), p2 = RankOf(p, CurSuit, 2);
    i32 x = 0;
    bool run = false;
    if (p2 == 0 || (WinningCard.Rank == kKing && ct == kAce)) return WinningCard.Rank == kKing && ct == kAce;
    const Tried tried = TryAsPlayed(p, CurSuit, 1);
    i32 h = PlayedRankInCurSuit(1);
    if (h > ct) h = PlayedTopRunLow();
    if (h == kAce && ct < p2) {
        run = true;
        WalkPlayedRun(1, p2 - 1, h);
    } else if ((TrickPos == 1 || TrickPos == 4) && h == kKing && pt == kAce && ct == kQueen) {
        WalkPlayedRun(3, 10, h, &run);
    } else if (h == kAce && p2 < ct) {
        WalkHolding(p, ct - 1, x);
    }
    if (h != kAce && pt == kAce) WalkPlayedRun(1, 12, h, &run);
    Untry(tried);

    bool result = (h - 1 == pt && p2 + 1 == x) || ((run || PlayedRankInCurSuit(1) == kAce) && h == p2 + 1);
    if (TrickStarted() && WinningCard.Seat != p && p2 < WinningCard.Rank) result = false;
    if (h == pt && PlayedCount(false) + SideSuitLen() > 11) result = true;
    if (p2 == kQueen && ct > kQueen && pt > kQueen) result = true;
    if (h == kQueen && p2 == kNine && c2 == kKing && pt == kJack) result = true;
    if (h == kKing && p2 == kQueen && pt == kAce) result = true;
    if (TrickPos == 1 && h == kAce && ct == kKing && p2 == kTen && pt == kJack && PlayedRankInCurSuit(2) == kQueen) result = true;
    if (TrickPos == 1 && h == kKing && ct == kQueen && p2 == kJack && pt == kAce) result = true;
    return result;
}

bool HasThreeTopWinners()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 ct = RankOf(CurSeat, CurSuit, 1), c2 = RankOf(CurSeat, CurSuit, 2), c3 = RankOf(CurSeat, CurSuit, 3);
    if (HasTwoTopWinners()) {
        if (c3 + 1 == c2) return true;
        if (TrickPos == 1 && IsRankPlayed(c2 - 1) && c3 + 1 == c2 - 1) return true;
    }
    if (TrickPos > 1 && IsRankPlayed(c2 - 1) && c3 + 1 == c2 - 1) {
        bool inTrick = false;
        for (i32 k = 1; k <= 3; ++k)
            if (CurrentTrick[k].Rank == c2 - 1) inTrick = true;
        if (!inTrick) return true;
    }
    if (TrickPos == 1 && !BidSeatIsDefender() && AreRanksEquivalent(c2, c3)) return true;
    if (ct != kAce && PlayedRankInCurSuit(1) != kAce) return false;
    // CurSeat's top two and the dummy's top two tried as played (the
    // dummy's are not tried twice when CurSeat is the dummy).
    const i32 d = DummySeat();
    Tried t[4];
    t[0] = TryAsPlayed(CurSeat, CurSuit, 1);
    t[1] = TryAsPlayed(CurSeat, CurSuit, 2);
    if (d != CurSeat) {
        t[2] = TryAsPlayed(d, CurSuit, 1);
        t[3] = TryAsPlayed(d, CurSuit, 2);
    }
    i32 h = PlayedRankInCurSuit(1);
    WalkPlayedRun(1, 12, h);
    for (i32 k = 3; k >= 0; --k) Untry(t[k]);
    return h - 1 == c3;
}

bool TouchingTopsTwoWinners()
{
    const i32 ct = RankOf(CurSeat, CurSuit, 1), pt = RankOf(CurPartner(), CurSuit, 1);
    if (HasMasterCard() && ct - 1 == pt && PartnerTopTwoAreWinners()) return true;
    return PartnerTopIsWinner(false) && ct + 1 == pt && PartnerTopTwoAreWinners();
}

bool MasterSuitRuns(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    if (!HasMasterCard()) return false;
    const i32 seen = PlayedCount(false) + SideSuitLen();
    return seen >= 12 || (seen == 11 && HasTwoTopWinners());
}

bool TopIsOneBelowMaster(bool useChosen)
{
    CursorScope keep(CurSuit);
    if (useChosen) CurSuit = ChosenSuit;
    const i32 ct = RankOf(CurSeat, CurSuit, 1);
    auto between = [](i32 r, i32 lo, i32 hi) { return r >= lo && r <= hi; };
    return (ct == kKing && between(PlayedRankInCurSuit(1), 1, 12)) || (ct == kQueen && PlayedRankInCurSuit(1) >= kKing && between(PlayedRankInCurSuit(2), 1, 10)) ||
           (ct == kJack && PlayedRankInCurSuit(2) >= kQueen && between(PlayedRankInCurSuit(3), 1, 9)) ||
           (ct == kTen && PlayedRankInCurSuit(3) >= kJack && between(PlayedRankInCurSuit(4), 1, 8));
}

bool AceTenaceOneMissing()
{
    if (RankOf(CurSeat, CurSuit, 1) != kAce) return false;
    const i32 c2 = RankOf(CurSeat, CurSuit, 2);
    const i32 k = IsRankPlayed(kKing), q = IsRankPlayed(kQueen), j = IsRankPlayed(kJack);
    return (c2 == kTen && k + q + j == 2) || (c2 == kJack && k + q == 1);
}

bool IsOneTopHonourOut(bool countPartner, bool useChosen)
{
    CursorScope keep(CurSuit);
    if (useChosen) CurSuit = ChosenSuit;
    const i32 p = CurPartner();
    i32 n = 0;
    for (i32 k = 1; k <= 4; ++k) {
        if (RankOf(CurSeat, CurSuit, k) >= kJack) ++n;
        if (countPartner && RankOf(p, CurSuit, k) >= kJack) ++n;
        if (PlayedRankInCurSuit(k) >= kJack) ++n;
    }
    return n == 3;
}

bool AllTopFiveAccounted() { return TopFiveAccounted(); }

bool MakesWithTopRun()
{
    i32 n = 0;
    if (AllTopFiveAccounted()) {
        if (PartnerMatchesLength()) n = PartnerSuitLen(false);
        else if (CurSeat == DummySeat()) n = CountedSuitLen(true);
        else n = BidSeatCurSuitLen();
    }
    return MakesContractWith(n);
}

bool SequenceOneHonourOut(i32 suit)
{
    CurSuit = suit;
    return HoldsAtLeast(CurSeat, suit, 4) && RankOf(CurSeat, suit, 3) == RankOf(CurSeat, suit, 1) - 2 &&
           (PlayedCountOf(suit) < 8 || TrumpsAllAccounted()) && IsOneTopHonourOut(false, false);
}

bool FindSequenceSuitPartnerOneTrump()
{
    const i32 t = DealState.TrumpSuit;
    if (!HoldsExactly(CurPartner(), t, 1)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && !OppsDefeatWith(1, false) && SequenceOneHonourOut(s)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool CurCardIdxIsWinner()
{
    const i32 ct = RankOf(CurSeat, CurSuit, 1), pt = RankOf(CurPartner(), CurSuit, 1);
    const i32 k = RankOf(CurSeat, CurSuit, CurCardIdx);
    i32 h = PlayedRankInCurSuit(1);
    bool run = false;
    if (h == kAce && pt < ct) {
        run = true;
        WalkPlayedRun(1, ct - 1, h);
    }
    if (k == kAce) return true;
    if (ct + 1 == pt && h - 1 == pt && ct == k + 1) return true;
    if (ct == 0) return false;
    if (ct == PlayedRankInCurSuit(1) + 1 && h != 0 && (h - 2 == pt || h - 1 == pt) && k + 1 == pt) return true;
    return run && h == ct + 1 && (ct == k + 1 || ct == k);
}

} // namespace kestrix
