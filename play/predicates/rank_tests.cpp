// Equivalent ranks, top honours out, masters by suit, trick-count tests and
// the small low-or-top card pickers the closing steps of the play use.
#include "core/cursor_scope.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/predicates.h"

namespace kestrix {


// The walk of equivalent ranks from H - 1 downwards; `extra` adds the
// steps over a card played to the trick in progress. A row with an empty
// slot holds rank 0, so the walk can come down to 0 below the deuce; no
// step applies there (nothing holds rank -1), which ends it.
static i32 EquivalenceWalk(i32 suit, i32 h, bool extra)
{
    i32 me = CurSeat, p = PartnerOf(CurSeat);
    i32 top = Hands[me][suit][1].Rank;
    i32 r = h - 1;
    while (r >= 0) {
        bool meR = SeatHoldsRank(me, suit, r), meR1 = SeatHoldsRank(me, suit, r - 1);
        bool pR = SeatHoldsRank(p, suit, r), pR1 = SeatHoldsRank(p, suit, r - 1);
        bool plR = RankPlayedIn(suit, r), plR1 = RankPlayedIn(suit, r - 1);
        if (meR && (pR1 || meR1)) { --r; continue; }
        if (pR && meR1) { --r; continue; }
        if (pR && plR1) { --r; continue; }
        if (meR && plR1) { --r; continue; }
        if (plR && plR1) { --r; continue; }
        if (plR && meR1 && r < top) { --r; continue; }
        if (pR && pR1) { --r; continue; }
        if (!extra || TrickPos != 1 || !plR) break;
        if (pR1) { r -= 2; continue; }
        break;
    }
    return r;
}

static bool LowPlusOneAccounted(i32 suit, i32 l)
{
    return SeatHoldsRank(PartnerOf(CurSeat), suit, l + 1) || SeatHoldsRank(CurSeat, suit, l + 1) ||
           RankPlayedIn(suit, l + 1);
}

bool AreRanksEquivalent(i32 high, i32 low)
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    if (!LowPlusOneAccounted(CurSuit, low)) return false;
    i32 r = EquivalenceWalk(CurSuit, high, false);
    if (r < 0) return false;
    if (low < r && (low == high - 1 || r != low + 1)) return false;
    return true;
}

bool AreRanksEquivalentIn(i32 high, i32 low, i32 suit)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    bool result = true;
    if (!LowPlusOneAccounted(suit, low)) result = false;
    else {
        i32 r = EquivalenceWalk(suit, high, true);
        bool def = BidSeatIsDefender();
        bool lowHeld = SeatHoldsRank(CurSeat, suit, low) || SeatHoldsRank(PartnerOf(CurSeat), suit, low);
        if (r < 0) result = false;
        else if (r == 0 && low > 0 && !RankPlayedIn(suit, low) && !def) result = false;
        else if (low < r && (r != low + 1 || RankPlayedIn(suit, low) || !lowHeld || def)) result = false;
    }
    return result;
}

bool IsOneOfTopFiveOut(i32 suit)
{
    i32 s = suit == 0 ? CurSuit : suit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    i32 p = PartnerOf(CurSeat);
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k) {
        if (Hands[CurSeat][s][k].Rank >= kTen) ++n;
        if (Hands[p][s][k].Rank >= kTen) ++n;
        if (PlayedCards[s][k].Rank >= kTen) ++n;
    }
    return n == 4;
}

bool HasMasterIn(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return HasMasterCard();
}

bool PartnerHasMasterIn(i32 suit) { return PartnerHoldsMasterIn(suit); }

bool MakesContractWith(i32 n) { return IsSeat(CurSeat) && SideTricksWon(true) + n >= ContractLevel() + 6; }

bool OppsDefeatWith(i32 n, bool checkTop)
{
    if (!IsSeat(CurSeat) || SideTricksWon(false) + n <= 7 - ContractLevel()) return false;
    if (!checkTop) return true;
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    i32 top = Hands[CurSeat][CurSuit][1].Rank;
    return top > PlayedCards[CurSuit][1].Rank && HeldCount(CurSeat, CurSuit) >= 2 && top >= 8;
}

bool DummyLedThisTrick() { return CurrentTrick[1].Rank != 0 && CurrentTrick[1].Seat == DummySeat(); }

bool CanRuffLedSuit()
{
    i32 t = DealState.TrumpSuit, led = CurrentTrick[1].Suit;
    if (!IsSuit(t) || t == led || t == WinningCard.Suit) return false;
    if (HeldCount(CurSeat, led) > 0) return false;
    return HeldCount(CurSeat, t) > 0;
}

void ChooseTopCd(bool& Done)
{
    ChosenCardIdx = 1;
    Done = true;
}

// A sequence that reaches the deuce goes on to the empty slot after it
// (rank 0), so its low end is then 0.
i32 TopSequenceLow()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return 0;
    const SuitSlots& row = Hands[CurSeat][CurSuit];
    i32 k = 1;
    while (k < 13 && row[k].Rank == row[k + 1].Rank + 1) ++k;
    return row[k].Rank;
}

bool TopThreeInSequence()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    const SuitSlots& row = Hands[CurSeat][ChosenSuit];
    i32 third = row[3].Rank;
    i32 chosen = (ChosenCardIdx >= 1 && ChosenCardIdx <= 13) ? row[ChosenCardIdx].Rank : 0;
    return row[1].Rank == third + 2 && chosen != third - 1;
}

i32 ChooseLowOrTopCd()
{
    if (!IsSeat(CurSeat)) return 0;
    bool def = BidSeatIsDefender();
    bool master = HasMasterCard();
    auto playTop = [&]() {
        ChosenCardIdx = 1;
        ChosenSuit = CurSuit;
        return -1;
    };
    i32 d = DummySeat();
    if (def && IsSuit(CurSuit) && Hands[CurSeat][CurSuit][1].Rank == kAce && HeldCount(d, CurSuit) == 1) return playTop();
    if (!SuitContract && master && def) return playTop();
    if (!IsSuit(CurSuit)) return 0;
    i32 slot = 0;
    for (i32 k = 13; k >= 1; --k) {
        CurCardIdx = k;
        if (Hands[CurSeat][CurSuit][k].Rank != 0) {
            slot = k;
            break;
        }
    }
    if (slot == 0) return 0;
    ChosenCardIdx = slot;
    ChosenSuit = CurSuit;
    bool gap = TopThreeInSequence();
    i32 mine = Hands[CurSeat][CurSuit][1].Rank, theirs = HeldCount(PartnerOf(CurSeat), CurSuit) > 0
                                                            ? Hands[PartnerOf(CurSeat)][CurSuit][1].Rank
                                                            : 0;
    bool touch = mine != 0 && theirs != 0 && (mine == theirs + 1 || theirs == mine + 1);
    if (!def && touch && gap) return ChosenCardIdx;
    if (gap && TrickPos > 1) return playTop();
    return ChosenCardIdx;
}

} // namespace kestrix
