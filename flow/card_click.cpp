#include "flow/card_click.h"
#include "ui/back_buffer.h"

#include "core/bid_memory.h"
#include "core/dialogs.h"
#include "core/picked_card.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "flow/flow_flags.h"
#include "flow/penalty_pile.h"
#include "flow/start_play.h"
#include "flow/user_card_turn.h"
#include "platform/platform.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "ui/play_markers.h"
#include "ui/play_warnings.h"
#include "ui/prompts.h"
#include "ui/table_layout.h"

namespace kestrix {

bool FindCardAt(i32 seat, int x, int y, i32& suit, i32& slot)
{
    if (seat < 1 || seat > 4) return false;
    for (i32 s = 4; s >= 1; --s)
        for (i32 k = 13; k >= 1; --k) {
            const TCardRec& c = Hands[seat][s][k];
            if (c.Rank != 0 && CardRect(c).Contains(x, y)) {
                suit = s, slot = k;
                return true;
            }
        }
    return false;
}

bool OtherSuitCardAt(i32 seat, int x, int y, i32 suit)
{
    if (seat < 1 || seat > 4) return false;
    for (i32 s = 4; s >= 1; --s)
        for (i32 k = 13; k >= 1; --k) {
            const TCardRec& c = Hands[seat][s][k];
            if (c.Rank != 0 && c.Suit != suit && CardRect(c).Contains(x, y)) return true;
        }
    return false;
}

void PlayLowerCard()
{
    EraseBottomHandArea();
    PenaltyPileF = false;
    DrawHandCards(Plat().BackBuffer());
}

void TakeBottomCardClick(i32 x, i32 y)
{
    const i32 led = CurrentTrick[1].Rank != 0 ? CurrentTrick[1].Suit : 0;
    if (!BidSeatIsDefender() && CardsPlayedByCurSeat() == 0 && IsDeclarer() &&
        CurrentTrick[1].Seat != DummySeat())
        ComputeCombinedSuitLens();
    const int py = y + CursorOffsetY;

    // The penalty card, when the seat owes it and may play it now.
    if (PenaltyCard.Rank != 0 && PenaltyCard.Seat == UserSeatToPlay() && PenaltyCardRgn.Contains(x, py)) {
        if (OtherSuitCardAt(CurSeat, x, py, PenaltyCard.Suit)) {
            Plat().MessageBeep(0);
        } else if (led == 0 || PenaltyCard.Suit == led || VoidInLedSuit()) {
            PutCardInTrick();
            return;
        }
    }

    i32 suit = 0, slot = 0;
    if (!FindCardAt(CurSeat, x - 4, py, suit, slot)) return;
    CurSuit = suit, CurCardIdx = slot;
    const TCardRec& card = Hands[CurSeat][suit][slot];

    // With Highlight Card on, a first click only raises the card.
    if (Prefs.ClickedCdF && !IsPickedCard(card)) {
        PickedCd = {card.Rank, card.Suit};
        RedrawHandWithPrompt();
        RevokeHandledF = false;
        RepaintFromBackBuffer();
        Plat().SetCursorShape(CursorShape::Arrow);
        return;
    }
    // A void seat that owes a penalty card must play it.
    if (VoidInLedSuit() && PenaltyCard.Rank != 0 && PenaltyCard.Seat == CurSeat) {
        ShowPenaltyPileWarning();
        return;
    }
    if (!IsRevokeCard()) {
        const i32 seat = CurSeat;
        if (!TakeUserCard(suit, slot)) return;
        if (TrickPos == 4) LeadCard = WinningCard;
        PickedCd.Rank = 0;
        CurSeat = seat;
        PlayLowerCard();
        DeclCardPlayedF = true;
        RevokeHandledF = false;
        return;
    }
    // A card that does not follow suit. The scan stops here: going on would
    // take a card lying under the one clicked.
    if (RevokeHandledF) {
        Plat().MessageBeep(0);
        return;
    }
    if (Prefs.DisableRevkF || BidLetter == DummyLetter) {
        ScaledMessageDlg(kProperSuitMessage, DlgType::Warning, mbOK);
        return;
    }
    ShowRevokeWarning();
    MoveCardToPenaltyPile();
    PickedCd.Rank = 0;
    RedrawHandWithPrompt();
    RevokeHandledF = true;
}

} // namespace kestrix
