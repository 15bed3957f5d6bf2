#include "flow/top_card_click.h"
#include "ui/back_buffer.h"

#include "core/bid_memory.h"
#include "core/dialogs.h"
#include "core/picked_card.h"
#include "core/prefs.h"
#include "flow/card_click.h"
#include "flow/flow_flags.h"
#include "flow/penalty_pile.h"
#include "flow/start_play.h"
#include "flow/user_card_turn.h"
#include "platform/platform.h"
#include "play/predicates/played_cards.h"
#include "ui/play_drawing.h"
#include "ui/play_markers.h"
#include "ui/play_warnings.h"

namespace kestrix {

namespace {

void RedrawTopHand()
{
    EraseDummyArea();
    RedrawDummyHand(1);
    CardDrawCount = 1;
}

} // namespace

void PlayUpperCard()
{
    RedrawTopHand();
    PenaltyPileF = false;
}

void TakeTopCardClick(i32 x, i32 y)
{
    // Clicks arrive in window coordinates; the card scan looks 4 pixels
    // left of the click, as the bottom hand's does.
    const int px = x - 4, py = y + CursorOffsetY;
    const i32 led = CurrentTrick[1].Rank != 0 ? CurrentTrick[1].Suit : 0;
    if (PenaltyCard.Rank != 0 && PenaltyCard.Seat == UserSeatToPlay() && PenaltyCardRgn.Contains(x, py)) {
        if (OtherSuitCardAt(CurSeat, px, py, PenaltyCard.Suit)) {
            Plat().MessageBeep(0);
            return;
        }
        if (led == 0 || PenaltyCard.Suit == led || VoidInLedSuit()) {
            PutCardInTrick();
            return;
        }
    }
    i32 suit = 0, slot = 0;
    if (!FindCardAt(CurSeat, px, py, suit, slot)) return;
    CurSuit = suit, CurCardIdx = slot;
    const TCardRec& card = Hands[CurSeat][suit][slot];
    if (VoidInLedSuit() && PenaltyCard.Rank != 0 && PenaltyCard.Seat == CurSeat && PenaltyCard.Suit != suit) {
        PenaltyPileWarned = true;
        ShowPenaltyPileWarning();
        return;
    }
    if (Prefs.ClickedCdF && !IsPickedCard(card)) {
        PickedCd = {card.Rank, card.Suit};
        RedrawTopHand();
        RevokeHandledF = false;
        RepaintFromBackBuffer();
        Plat().SetCursorShape(CursorShape::Arrow);
        return;
    }
    if (RevokeHandledF && IsRevokeCard()) {
        Plat().MessageBeep(0);
        return;
    }
    // A card of the wrong suit is refused with the proper-suit message.
    const i32 seat = CurSeat;
    if (!TakeUserCard(suit, slot)) return;
    CurSeat = seat;
    PickedCd.Rank = 0;
    PlayUpperCard();
    RevokeHandledF = false;
    if (!Prefs.ClickedCdF) InputTaken = true;
}

} // namespace kestrix
