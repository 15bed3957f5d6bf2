// Whether the card now winning the trick, partner's, will hold the trick.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trick_winner_tests.h"

namespace kestrix {

// The side holds the cards directly above the card now winning, with the
// ace, or a king among its top two cards: the winner is only the bottom of
// the side's run, so partner's card is not the one that matters. The walk
// goes up from the winner while CurSeat or partner holds the next rank.
static bool SideRunAboveWinner()
{
    const i32 p = PartnerOf(CurSeat);
    const bool top = RankOf(CurSeat, CurSuit, 1) == kAce || RankOf(p, CurSuit, 1) == kAce ||
                     RankOf(CurSeat, CurSuit, 1) == kKing || RankOf(CurSeat, CurSuit, 2) == kKing ||
                     RankOf(p, CurSuit, 1) == kKing || RankOf(p, CurSuit, 2) == kKing;
    if (!top) return false;
    i32 r = WinningCard.Rank;
    i32 steps = 0;
    while (r < 13 && (SeatHoldsRank(CurSeat, CurSuit, r + 1) || SeatHoldsRank(p, CurSuit, r + 1))) {
        ++r;
        ++steps;
    }
    return steps >= 1 && r < 14;
}

bool PartnerWinsTrick()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = CurrentTrick[1].Suit;
    if (!IsSuit(CurSuit)) return false;
    const i32 suit = CurSuit;
    const bool def = BidSeatIsDefender();
    const i32 p = PartnerOf(CurSeat);
    auto pl = [suit](i32 k) { return PlayedRankOf(suit, k); };
    const i32 pl1 = pl(1), pl2 = pl(2), pl3 = pl(3);
    i32 R = pl1;
    i32 C = RankOf(CurSeat, suit, 1);
    const i32 myTop = C;
    const bool claim = TrumpsAllAccounted();
    const bool LF = LowWinnerFoundF;
    const i32 W = WinningCard.Rank;
    const bool partnersCard = WinningCard.Seat == p;
    const bool noTrumps = !SuitContract;
    const i32 pTop = RankOf(p, suit, 1);
    i32 n = 1;  // the slot of the bottom of the played run from the top
    bool run = false;
    bool result = false;
    // Safe from ruffs: no trump suit, every trump accounted for, or no
    // opponent out of the suit now looked at.
    auto safe = [&]() { return noTrumps || claim || !OppOutOfCurSuit(); };

    // The side holds every card of the suit still out.
    if ((noTrumps || claim) && partnersCard) {
        const i32 left = def ? BidSeatCurSuitLen() : SideSuitLen();
        if (PlayedCount(false) + left == 13) return true;
    }
    // The run of played cards from the top (and with a winner found,
    // CurSeat's own top sequence from the ace or the king under the ace).
    if (!LF) {
        bool onRun = W != 0 && pl1 == W;
        while (n < 13 && pl(n) == pl(n + 1) + 1) {
            ++n;
            if (pl(n) == W) onRun = true;
        }
        if (onRun) R = W;
    } else {
        while (n < 13 && pl(n) == pl(n + 1) + 1) {
            if (pl(n) == W + 1) {
                R = pl(n);
                break;
            }
            run = true;
            R = pl(n + 1);
            ++n;
        }
        if (C == kAce || (C == kKing && pl1 == kAce))
            for (i32 k = 1; k < 13 && RankOf(CurSeat, suit, k) == RankOf(CurSeat, suit, k + 1) + 1; ++k) {
                run = true;
                C = RankOf(CurSeat, suit, k + 1);
            }
    }
    // The winning card against the run and the seat's top cards: the first that applies.
    if (run && LF && C == kAce && ((pl1 == C - 1 && R == W + 1) || W == C - 1)) result = true;
    else if (run && LF && C == kKing && pl1 == kAce && (pl2 == kQueen || W == kJack || R == W + 1)) result = true;
    else if (!run && !def && R == kQueen && W == kQueen && pTop == kKing && myTop == kAce) result = true;
    else if (run && W == C - 1 && HasMasterCard()) result = true;
    else if (run && pl1 == C - 1 && W == pl1 - 1) result = true;
    else if (run && TrickPos >= 3 && !def && R < kKing && W == R && SideRunAboveWinner()) return false;
    else if (!run && !def && partnersCard && TrickPos >= 2 && W == kTen && myTop >= kQueen &&
             RankOf(p, suit, 2) >= kQueen && RankOf(CurSeat, suit, 2) == kJack)
        result = true;
    else if (!run && R < kKing && pl1 != kAce && W == R) return false;
    else if (run || def || !partnersCard) {
    } else if (pTop >= kJack && C >= kJack && TrickPos >= 3 && R >= kJack && W >= kJack && pl2 >= kJack &&
               (claim || noTrumps))
        result = true;

    // The run's low card adjusted to the seat's top card.
    if (R == C + 1) {
        if (n != 13 && R == W + 1) R = W;
        else if (!def && R == kAce && AreRanksEquivalent(myTop, W)) result = true;
    }
    if (n > 1 && pl(n - 1) == W + 1 && C - 1 == W + 1) R = W;

    // Winning cards that hold: the first that holds answers true.
    const bool skip13 = !noTrumps && !claim && OppOutOfCurSuit() && suit != DealState.TrumpSuit;
    if (W != 0 && !skip13 && W == R) {
        if (TopSequenceLow() == R + 1) return true;
        const i32 pc = PlayedCount(false);
        if (pc > 1 && pl(pc - 1) == R + 1) return true;
        if (pl1 == kAce && WinningCard.Seat == LetterToSeat(PartnerLetter())) return true;
    }
    if (W == kAce && safe()) return true;
    if (pl1 == kAce && !def && pTop == W + 1 && W + 1 == R - 1 && !OppOutOfCurSuit()) return true;
    if (R == 1 && partnersCard) return true;
    if (LF && pl1 == kAce && W > R) return true;
    if (!def && pTop == kAce && W == kKing && safe()) return true;
    if (TrickPos >= 3 && !def && LF && C == kKing && partnersCard && pl1 == kAce && pl2 == kQueen && W == kJack &&
        (safe() || suit == DealState.TrumpSuit))
        return true;
    if (R == kAce && W == kKing && (safe() || (SuitContract && suit == DealState.TrumpSuit))) return true;
    if (pl1 == kAce && R == W + 1 && partnersCard && WinningCard.Suit == suit) return true;
    // The master test moves CurSuit to the winning card's suit, and the
    // rules after it look at that suit.
    if (TrickPos >= 3 && !def && (noTrumps || claim || LhoOutOfTrumps()) && partnersCard && (W == C + 1 || W == C - 1) &&
        HasMasterCardWithTrick(false))
        return true;
    if (TrickPos >= 3 && !def && partnersCard && C == kAce && AreRanksEquivalent(kAce, W)) return true;
    if ((noTrumps || claim) && !def && R == kKing && partnersCard && C == kQueen && AreRanksEquivalent(kQueen, W))
        return true;
    if (TrickPos >= 3 && LF && (noTrumps || claim) && !def && R == W && partnersCard && AreRanksEquivalentIn(C, W, suit))
        return true;
    const bool skip27 = SuitContract && !claim && (PlayedCountOf(suit) >= 8 || OppOutOfSuitOf(suit));
    if (!skip27 && TrickPos >= 3 && !LF && !def && R == kAce && pl2 == kKing && partnersCard && pTop == kQueen &&
        AreRanksEquivalentIn(kQueen, W, suit))
        return true;
    if ((noTrumps || claim) && PlayedCountOf(suit) >= 9 && TrickPos >= 3 && LF && !def && R == kAce && pl3 == kJack &&
        partnersCard && myTop == kKing && AreRanksEquivalentIn(kKing, W, suit))
        return true;
    // The last card of the suit out below partner's winner.
    if ((SuitContract && !claim) || TrickPos < 3 || !partnersCard || def || R != kAce || HoldsAtLeast(CurSeat, suit, 1))
        return result;
    if (PlayedCountOf(suit) + SideSuitLenOf(suit) == 12) return OppsBelowWinningCard() || result;
    return result;
}

} // namespace kestrix
