// Whether the card now winning the trick, partner's, will hold the trick.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"

namespace kestrix {


static bool HoldsRank(i32 seat, i32 suit, i32 rank)
{
    for (i32 k = 1; k <= 13; ++k)
        if (Hands[seat][suit][k].Rank == rank) return true;
    return false;
}

// The side holds the cards directly above the card now winning, with the
// ace or king among its top cards: the winner is only the bottom of the
// side's run, so partner's card is not the one that matters.
static bool SideRunAboveWinner()
{
    i32 p = PartnerOf(CurSeat);
    const SuitSlots& mine = Hands[CurSeat][CurSuit];
    const SuitSlots& his = Hands[p][CurSuit];
    bool top = mine[1].Rank == kAce || his[1].Rank == kAce || mine[1].Rank == kKing || mine[2].Rank == kKing ||
               his[1].Rank == kKing || his[2].Rank == kKing;
    if (!top) return false;
    i32 r = WinningCard.Rank;
    i32 steps = 0;
    while (r < 13 && (HoldsRank(CurSeat, CurSuit, r + 1) || HoldsRank(p, CurSuit, r + 1))) {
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
    const SuitSlots& pl = PlayedCards[suit];
    const i32 pl1 = pl[1].Rank, pl2 = pl[2].Rank;
    i32 R = pl1;
    i32 C = Hands[CurSeat][suit][1].Rank;
    const bool claim = TrumpsAllAccounted();
    const bool LF = LowWinnerFoundF;
    const i32 W = WinningCard.Rank;
    const bool partnersCard = WinningCard.Seat == p;
    const bool noTrumps = DealState.TrumpSuit == 0;
    const i32 pTop = Hands[p][suit][1].Rank;
    i32 n = 0;
    bool run = false;
    bool result = false;

    // Partner's card holds when the suit is gone outside the side.
    if ((noTrumps || claim) && partnersCard) {
        i32 left = def ? BidSeatCurSuitLen() : SideSuitLen();
        if (PlayedCount(false) + left == 13) return true;
    }
    // The run of played cards from the top.
    if (!LF) {
        bool onRun = W != 0 && pl1 == W;
        for (i32 k = 1; k <= 12 && pl[k].Rank != 0 && pl[k].Rank == pl[k + 1].Rank + 1; ++k) {
            ++n;
            if (pl[k + 1].Rank == W) onRun = true;
        }
        if (onRun) R = W;
    } else {
        for (i32 k = 1; k <= 12 && pl[k].Rank != 0 && pl[k].Rank == pl[k + 1].Rank + 1; ++k) {
            ++n;
            if (pl[k].Rank == W + 1) {
                R = pl[k].Rank;
                break;
            }
            run = true;
            R = pl[k + 1].Rank;
        }
        if (C == 13 || (C == 12 && pl1 == 13)) {
            const SuitSlots& mine = Hands[CurSeat][suit];
            for (i32 k = 1; k <= 12 && mine[k + 1].Rank != 0 && mine[k].Rank == mine[k + 1].Rank + 1; ++k) {
                run = true;
                C = mine[k + 1].Rank;
            }
        }
    }
    bool toAdjust = false;
    // The winning card against the run and the seat's top cards.
    if (run && LF && C == 13 && ((pl1 == C - 1 && R == W + 1) || W == C - 1)) result = toAdjust = true;
    else if (run && LF && C == 12 && pl1 == 13 && (pl2 == 11 || W == 10 || R == W + 1)) result = toAdjust = true;
    else if (!run && !def && R == 11 && W == 11 && pTop == 12 && Hands[CurSeat][suit][1].Rank == kAce)
        result = toAdjust = true;
    else if (run && W == C - 1 && HasMasterCard()) result = toAdjust = true;
    else if (run && pl1 == C - 1 && W == pl1 - 1) result = toAdjust = true;
    else if (run && TrickPos >= 3 && !def && R < 12 && W == R && SideRunAboveWinner()) return false;
    else if (!run && !def && partnersCard && TrickPos >= 2 && W == 9 && Hands[CurSeat][suit][1].Rank >= kQueen &&
             Hands[p][suit][2].Rank >= kQueen && Hands[CurSeat][suit][2].Rank == kJack)
        result = toAdjust = true;
    else if (!run && R < 12 && pl1 != 13 && W == R) return false;
    else if (run || def || !partnersCard) toAdjust = true;
    else if (pTop >= 10 && C >= 10 && TrickPos >= 3 && R >= 10 && W >= 10 && pl2 >= 10 && (claim || noTrumps))
        result = true;
    (void)toAdjust;

    // The run's low card adjusted to the seat's top card.
    if (R == C + 1) {
        if (n != 13 && R == W + 1) R = W;
        else if (!def && R == 13 && AreRanksEquivalent(Hands[CurSeat][suit][1].Rank, W)) result = true;
    }
    if (n > 1 && n - 1 >= 1 && pl[n - 1].Rank == W + 1 && C - 1 == W + 1) R = W;

    const bool safe = noTrumps || claim || !OppOutOfCurSuit();
    // The winning card is the low card of the run.
    bool skip13 = !noTrumps && !claim && OppOutOfCurSuit() && suit != DealState.TrumpSuit;
    if (W != 0 && !skip13 && W == R) {
        if (TopSequenceLow() == R + 1) return true;
        i32 pc = PlayedCount(false);
        if (pc > 1 && pl[pc - 1].Rank == R + 1) return true;
        if (pl1 == 13 && WinningCard.Seat == LetterToSeat(PartnerLetter())) return true;
    }
    // Winning cards that hold: the ace, a card under the side's ace.
    if (W == 13 && safe) return true;
    if (pl1 == 13 && !def && pTop == W + 1 && W + 1 == R - 1 && !OppOutOfCurSuit()) return true;
    if (R == 1 && partnersCard) return true;
    if (LF && pl1 == 13 && W > R) return true;
    if (!def && pTop == 13 && W == 12 && safe) return true;
    return result;
}

} // namespace kestrix
