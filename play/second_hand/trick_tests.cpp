// The trick tests a following seat asks before it chooses.
#include "play/second_hand/trick_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

bool PartnerWins() { return IsSeat(CurSeat) && WinningCard.Seat == CurPartner(); }

// The lowest card of the unbroken run of played cards of a suit from its
// highest played card; 0 when the run holds fewer than `least` cards.
i32 PlayedRunLow(i32 suit, i32 least)
{
    i32 k = 1;
    while (k < 13 && PlayedRankOf(suit, k + 1) != 0 && PlayedRankOf(suit, k + 1) == PlayedRankOf(suit, k) - 1) ++k;
    return k >= least ? PlayedRankOf(suit, k) : 0;
}

} // namespace

bool PartnerWinsWithMaster()
{
    return PartnerWins() && (WinningRank() == kAce || (CurSuit != 0 && WinnerJustBelowPlayedRun()));
}

bool PartnerWinsOverDummy()
{
    if (!PartnerWins()) return false;
    const i32 d = DummySeat(), dTop = RankOf(d, CurSuit, 1);
    if (SuitContract) return (dTop != 0 && dTop < WinningRank()) || TrumpsAllAccounted();
    return dTop < WinningRank();
}

bool WinnerTopsPlayedRun()
{
    if (WinningRank() == 0) return false;
    if (WinningRank() == kAce) return true;
    return PlayedRunLow(WinningCard.Suit, 2) == WinningRank();
}

bool TopOrWinnerIsMaster()
{
    CurSuit = LedSuitOfTrick();
    const i32 top = RankOf(CurSeat, CurSuit, 1);
    CurCardIdx = 13;
    for (i32 k = 1; k <= 13; ++k)
        if (top != 0 && PlayedRankOf(CurSuit, k) == top + 1) {
            CurCardIdx = k;
            break;
        }
    if (top != 0) return top == kKing && IsRankPlayed(kAce);
    if (PlayedRankOf(CurSuit, 1) != kAce) return false;
    i32 k = 1;
    bool onRun = WinningRank() == kAce;
    while (k < 13 && PlayedRankOf(CurSuit, k + 1) != 0 && PlayedRankOf(CurSuit, k + 1) == PlayedRankOf(CurSuit, k) - 1) {
        ++k;
        if (PlayedRankOf(CurSuit, k) == WinningRank()) onRun = true;
    }
    return onRun && k >= 2;
}

bool HoldsAllButOneAboveWinner()
{
    const i32 w = WinningRank(), l1 = PlayedRankOf(CurSuit, 1);
    const i32 c1 = RankOf(CurSeat, CurSuit, 1), c2 = RankOf(CurSeat, CurSuit, 2), c3 = RankOf(CurSeat, CurSuit, 3),
              c4 = RankOf(CurSeat, CurSuit, 4);
    return (w == kJack && l1 == kJack && c2 >= kQueen && c3 < kQueen) ||
           (w == kQueen && l1 == kQueen && c1 >= kKing && c2 < kKing) ||
           (w == kTen && l1 == kTen && c3 >= kJack && c4 < kJack);
}

bool DummyTopBelowWinner() { return RankOf(DummySeat(), CurSuit, 1) < WinningRank(); }

bool PartnerTenWinsUnderHonours()
{
    return PartnerWins() && WinningRank() == kTen && RankOf(CurSeat, CurSuit, 1) >= kQueen &&
           RankOf(DummySeat(), CurSuit, 1) >= kQueen && PlayedRankOf(CurSuit, 1) == kTen &&
           PlayedCountOf(CurSuit) <= 7;
}

bool LedSuitNearlyExhausted()
{
    CurSuit = LedSuitOfTrick();
    const bool asks = !SuitContract || CurSuit == DealState.TrumpSuit || TrumpsAllAccounted() || LhoShowedOutOfSuit();
    return asks && PlayedCount(false) + SideSuitLen() >= 12;
}

bool LedSuitOppsHoldNone()
{
    CurSuit = LedSuitOfTrick();
    return PlayedCount(false) + SideSuitLen() == 13;
}

bool LedSuitSafeFromRuff() { return !SuitContract || TrumpsAllAccounted() || PlayedCountOf(LedSuitOfTrick()) <= 3; }

i32 TrickWinnerPartnerSeat() { return PartnerOfTrickWinner(); }

bool WinnerQueenPartnerHoldsAce()
{
    const i32 led = LedSuitOfTrick(), winner = WinningCard.Seat;
    if (WinningRank() != kQueen || !IsSeat(winner)) return false;
    return RankOf(PartnerOf(winner), led, 1) == kAce && RankOf(CurPartner(), led, 2) != kKing &&
           PlayedRankOf(led, 1) != kKing;
}

bool SideHoldsAllAboveWinner()
{
    if (WinningRank() == kAce || !IsSeat(CurSeat)) return false;
    auto held = [&](i32 rank) {
        for (i32 seat : {CurSeat, CurPartner()})
            for (i32 k = 1; k <= 12; ++k)
                if (RankOf(seat, CurSuit, k) == rank) return true;
        return false;
    };
    i32 r = WinningRank();
    for (i32 step = 0; step < 12 && r < kAce; ++step) {
        if (!held(r + 1)) return false;
        ++r;
    }
    return r == kAce;
}

bool RankPlayedInLedSuit(i32 rank) { return rank > 0 && RankPlayedIn(LedSuitOfTrick(), rank); }

bool TopIsNextAboveWinner()
{
    const i32 t = RankOf(CurSeat, LedSuitOfTrick(), 1);
    return t != 0 && RankPlayedInLedSuit(t - 1) && t - 1 == WinningRank() + 1;
}

bool OppCanBeatCard(const TCardRec& card)
{
    if (TrickPos >= 4 || !IsSeat(CurSeat) || !IsSuit(card.Suit)) return false;
    const i32 lho = LhoOf(CurSeat), rho = RhoOf(CurSeat);
    return RankOf(lho, card.Suit, 1) > card.Rank || RankOf(rho, card.Suit, 1) > card.Rank;
}

bool WinnerJustBelowPlayedRun()
{
    if (WinningRank() == 0) return false;
    CursorScope keep(CurSuit);
    CurSuit = WinningCard.Suit;
    CurCardIdx = 13;
    if (PlayedRankOf(CurSuit, 1) != kAce) {
        for (i32 k = 2; k <= 12; ++k)
            if (PlayedRankOf(CurSuit, k) == WinningRank() + 1) CurCardIdx = k;
        return false;
    }
    for (i32 k = 2; k <= 12; ++k) {
        if (PlayedRankOf(CurSuit, k) != PlayedRankOf(CurSuit, k - 1) - 1) break;
        if (PlayedRankOf(CurSuit, k) == WinningRank() + 1) {
            CurCardIdx = k;
            return true;
        }
    }
    return false;
}

bool CurCardIsWinner()
{
    const i32 r = RankOf(CurSeat, CurSuit, CurCardIdx);
    if (r == 0) return false;
    if (r == kAce) return true;
    const i32 c1 = RankOf(CurSeat, CurSuit, 1), c2 = RankOf(CurSeat, CurSuit, 2);
    i32 runLow = 0;
    if (PlayedRankOf(CurSuit, 1) == kAce) {
        runLow = PlayedRunLow(CurSuit, 1);
        if (runLow == kAce && c1 == kKing) runLow = kKing;
    }
    if (runLow != 0 && r == runLow - 1) return true;
    if (r == kQueen && c2 == kKing) return true;
    if (r == kKing && c1 == kAce) return true;
    if (!BidSeatIsDefender() && r == kJack &&
        (c1 == kKing || RankOf(CurPartner(), CurSuit, 1) == kKing) && PlayedRankOf(CurSuit, 2) == kQueen)
        return true;
    return false;
}

} // namespace kestrix
