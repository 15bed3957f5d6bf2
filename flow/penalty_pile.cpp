#include "flow/penalty_pile.h"

#include "core/seats.h"
#include "flow/flow_flags.h"
#include "flow/start_play.h"
#include "flow/user_card_turn.h"
#include "platform/platform.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "ui/play_drawing.h"
#include "ui/play_markers.h"
#include "ui/prompts.h"
#include "ui/table_layout.h"

namespace kestrix {

bool RevokeHandledF = false;
bool PenaltyPileWarned = false;
bool InputTaken = false;

void MoveCardToPenaltyPile()
{
    if (CurSeat < 1 || CurSeat > 4 || CurSuit < 1 || CurSuit > 4 || CurCardIdx < 1 || CurCardIdx > 13) return;
    if (PenaltyCard.Rank != 0) {
        DoubleRevokeF = true;
        return;
    }
    PenaltyCard = Hands[CurSeat][CurSuit][CurCardIdx];
    PenaltyCard.Seat = CurSeat;
    RemoveCardFromHand();
    DrawPenaltyPileCard();
}

void ErasePenaltyCard()
{
    static const Rect place[3] = {{99, 1, 159, 95}, {139, 2, 231, 151}, {932, 745, 1056, 937}};
    EraseRectWithWallpaper(place[static_cast<int>(LayoutBand())]);
    PenaltyCard.Rank = 0;
    PenaltyCard.Suit = 0;
}

void RedrawHandWithPrompt()
{
    EraseBottomHandArea();
    DrawHandCards(Plat().BackBuffer());
    ShowSelectCardPrompt();
}

bool VoidInLedSuit()
{
    const i32 led = CurrentTrick[1].Suit;
    if (CurrentTrick[1].Rank == 0 || led < 1 || led > 4 || CurSeat < 1 || CurSeat > 4) return false;
    return Hands[CurSeat][led][1].Rank == 0;
}

void PutCardInTrick()
{
    if (PenaltyCard.Rank == 0 || TrickPos < 1 || TrickPos > 4) return;
    const i32 seat = UserSeatToPlay();
    if (seat == 0 || PenaltyCard.Seat != seat) return;
    CurSeat = seat;
    CurSuit = PenaltyCard.Suit;
    CurCardIdx = 1;
    PlayPenaltyCard();
    // The card joins the cards played like any other.
    AddToPlayedCards();
    ShowPlayedCard();
    ErasePenaltyCard();
    TurnMode = 0;
    if (BidLetter == DummyLetter) DummyCardPlayedF = true;
    else DeclCardPlayedF = true;
    if (TrickPos == 1) {
        WinningCard = CurrentTrick[1];
        LeadCard = WinningCard;
    } else {
        UpdateTrickWinner();
    }
    HumanCdPlayed = true;
    ClearPenaltyCard();
    PenaltyCard.Seat = 0;
    PenaltyCard.DrawnF = true;
    RevokeHandledF = false;
    Rect r;
    ClearMidPrompt(false, r);
    ShowContinuePrompt(true);
    Plat().WakeWaitLoop();
}

} // namespace kestrix
