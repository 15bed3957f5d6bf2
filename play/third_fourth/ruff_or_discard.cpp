// The closing fallback of the following play: a ruff, a discard or a low
// card when the rules decided nothing, the play of the card, and the memo of
// the trick's winner after the fourth card.
#include "core/play_state.h"
#include "core/seats.h"
#include "flow/played_cards.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/second_hand.h"
#include "play/third_fourth/third_fourth.h"

namespace kestrix {

static bool IsSuit(i32 s) { return s >= 1 && s <= 4; }

void RecordTrickWinner(bool flag)
{
    if (WinnerMemo.Suit != 0 && WinnerMemo.Suit != PrevWinnerMemo.Suit)
        PrevWinnerMemo = TWinnerMemoRec{WinningCard.Seat, WinningCard.Suit, flag};
    WinnerMemo = TWinnerMemoRec{WinningCard.Seat, WinningCard.Suit, flag};
}

void ClearWinnerMemo()
{
    WinnerMemo = TWinnerMemoRec{};
    PrevWinnerMemo = TWinnerMemoRec{};
}

// The memo kept after the fourth card of a trick.
static void TrickWinnerMemo()
{
    i32 w = WinningCard.Seat;
    bool sameSide = w != 0 && (w == WinnerMemo.Seat || (WinnerMemo.Seat != 0 && w == PartnerOf(WinnerMemo.Seat)));
    if (WinningCard.Rank != 13 && sameSide) return;
    if (WinningCard.Suit == WinnerMemo.Suit) ClearWinnerMemo();
}

void RuffOrDiscardFallback(bool Done)
{
    bool trumpsCounted = TrumpsAllAccounted();
    i32 trump = DealState.TrumpSuit;
    i32 led = CurrentTrick[1].Suit;
    bool defending = BidSeatIsDefender();

    // Step 1: choosing.
    if (!Done && SuitContract && IsSuit(led) && HeldCount(CurSeat, led) == 0 && !trumpsCounted &&
        HeldCount(CurSeat, trump) > 0 && ChooseDiscard())
        PlayChosenCard(Done);
    if (!Done && defending && (!SuitContract || HeldCount(CurSeat, trump) == 0) && CardsPlayedByCurSeat() == 11) {
        i32 a = 0, b = 0;
        if (FindTwoSuitsHeld(a, b) && a != led && b != led) {
            if (CurSeatSuitLenOf(a) + PlayedCountOf(a) == 13) {
                CurSuit = a;
                CurCardIdx = 1;
                Done = true;
            } else if (CurSeatSuitLenOf(b) + PlayedCountOf(b) == 13) {
                CurSuit = b;
                CurCardIdx = 1;
                Done = true;
            }
        }
    }
    if (!Done) {
        LowCardOrDiscardRules(Done);
        if (CurSuit != led) {
            i32 remembered = CurSuit;
            if (ChooseLowestInLedSuit()) {
                CurSuit = led;
                CurCardIdx = ChosenCardIdx;
            } else {
                CurSuit = remembered;
            }
        }
    }

    // Step 2: playing; the guard makes sure the card is a legal one.
    i32 seat = FollowingSeat >= 1 && FollowingSeat <= 4 ? FollowingSeat : CurSeat;
    if (GuardSeatCard(seat, Done)) {
        // The winner is worked out afresh from the trick and this card.
        UpdateTrickWinner();
        PlayCurrentCard();
        ShowPlayedCard();
    }

    // Step 3: the trick-winner memo.
    if (CurrentTrick[4].Rank != 0) TrickWinnerMemo();
}

} // namespace kestrix
