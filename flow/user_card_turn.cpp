#include "flow/user_card_turn.h"
#include "flow/card_commit.h"
#include "flow/user_card_notes.h"
#include "ui/back_buffer.h"

#include "core/dialogs.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "flow/opening_lead_turn.h"
#include "flow/penalty_pile.h"
#include "flow/play_wait.h"
#include "flow/start_play.h"
#include "flow/trick_loop.h"
#include "platform/platform.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "ui/play_drawing.h"
#include "ui/play_markers.h"
#include "ui/prompts.h"

namespace kestrix {

bool HumanCdPlayed = false;
bool DummyCardPlayedF = false;
bool DeclCardPlayedF = false;
bool PlayStartWait = false;

static void EnableHint(bool on) { Plat().SetMenuEnabled("Hint6", on); }

void SetSouthTurn()
{
    SetBidSeatS();
    CurSeat = 3;
    CountBidSeatSuits();
}

void SetNorthTurn()
{
    SetBidSeatN();
    CurSeat = 1;
    CountBidSeatSuits();
}

static bool WaitEnded() { return HumanCdPlayed || HintF || QuitDealF || QuitAuctionF || RestartPlay || Plat().Closing(); }

// One run of the play wait for the user's card (the main window's wait
// loop with its card picker). A wait that comes back with nothing done and
// no input taken can get no answer any more: the deal is then left rather
// than waited on for ever.
static void UserCardWaitOnce()
{
    MyEventLoop();
    if (!WaitEnded() && !WaitTookInput) {
        QuitDealF = true;
        QuitAuctionF = true;
    }
}

void AfterUserCard()
{
    if (HintF && CurrentTrick[4].Rank != 0 && (CurSeat == 1 || CurSeat == 3)) {
        // The hinted card finished the trick: the user sees it before it
        // is gathered (the raised hint flag would end that wait at once).
        HintF = false;
        MarkNextLeader();
        PlayWait(true);
    }
    HintF = false;
    EnableHint(false);
}

void TopHandCardWait()
{
    MarkSeatToPlay();
    TurnMode = 1;
    DummyCardPlayedF = DeclCardPlayedF = HumanCdPlayed = false;
    RepaintFromBackBuffer();
    InputErrCount = 0;
    for (;;) {
        if (HumanCdPlayed) break;
        Rect r;
        if (!Prefs.WarningF && !RestartPlay) ClearMidPrompt(false, r);
        if (RestartPlay) ShowSelectCardPromptQuiet();
        else ShowSelectCardPrompt();
        UserCardWaitOnce();
        if (HintF) break;
        if (QuitDealF || QuitAuctionF || RestartPlay) return;
    }
    AfterUserCard();
}

void BottomHandCardWait()
{
    MarkSeatToPlay();
    TurnMode = 2;
    DummyCardPlayedF = DeclCardPlayedF = HumanCdPlayed = false;
    RepaintFromBackBuffer();
    InputErrCount = 0;
    for (;;) {
        if (DeclCardPlayedF) break;
        if (CardsPlayedByCurSeat() == 0) ShowSelectCardPrompt();
        if (HumanCdPlayed) break;
        if (!Prefs.FastPlayF) {
            Rect r;
            ClearMidPrompt(false, r);
            ShowSelectCardPrompt();
        }
        UserCardWaitOnce();
        if (HintF) break;
        if (QuitDealF || QuitAuctionF || RestartPlay) {
            DeclCardPlayedF = false;
            return;
        }
    }
    DeclCardPlayedF = false;
    AfterUserCard();
    if (!Prefs.WarningF) {
        Rect r;
        ClearMidPrompt(false, r);
        ShowContinuePrompt(true);
    }
}

void UserNorthDeclarerTurn()
{
    EnableHint(false);
    SetBidSeatN();
    LoadHandBySuit();
    CountSuitLengths();
    CurSeat = 1;
    CountBidSeatSuits();
    CardRedrawF = false;
    ShowSelectCardPrompt();
    BottomHandCardWait();
}

void UserSouthDummyTurn()
{
    SetSouthTurn();
    LoadHandBySuit();
    CountSuitLengths();
    MarkSeatToPlay();
    EnableHint(true);
    ShowSelectCardPrompt();
    TopHandCardWait();
}

void UserSouthBottomTurn()
{
    EnableHint(true);
    CardRedrawF = false;
    SetSouthTurn();
    DrawHandCards(Plat().BackBuffer());
    DrawSeatLabels(3);
    ShowSelectCardPrompt();
    LoadHandBySuit();
    CountSuitLengths();
    BottomHandCardWait();
}

void UserNorthDummyTurn()
{
    EnableHint(true);
    SetNorthTurn();
    LoadHandBySuit();
    CountSuitLengths();
    RedrawDummyHand(CardDrawCount);
    CardDrawCount = 1;
    TopHandCardWait();
}

bool IsRevokeCard()
{
    if (TrickPos < 2 || CurrentTrick[1].Rank == 0) return false;
    if (CurSeat < 1 || CurSeat > 4 || CurSuit < 1 || CurSuit > 4 || CurCardIdx < 1 || CurCardIdx > 13) return false;
    i32 led = CurrentTrick[1].Suit;
    if (Hands[CurSeat][CurSuit][CurCardIdx].Suit == led) return false;
    return Hands[CurSeat][led][1].Rank != 0;
}

void RecordSignalCard()
{
    if (CurSeat < 1 || CurSeat > 4 || CurSuit < 1 || CurSuit > 4 || CurCardIdx < 1 || CurCardIdx > 13) return;
    i32 r = Hands[CurSeat][CurSuit][CurCardIdx].Rank;
    if (r >= 5 && r <= 10) RecordHighSignal();
    else RecordLowSignal();
    RecordSuitCardPlayed();
}

i32 UserSeatToPlay()
{
    if (TrickPos < 1 || TrickPos > 4 || CurrentTrick[TrickPos].Rank != 0) return 0;
    const i32 declarer = Auction.DeclarerSeat;
    const bool nsDeclare = declarer == 1 || declarer == 3;
    // The bottom hand is the declarer's when North-South declare, else South's;
    // the top hand is the user's only as North-South's dummy.
    if (TurnMode == 2) return nsDeclare ? declarer : 3;
    if (TurnMode == 1) return nsDeclare ? PartnerOf(declarer) : 0;
    return 0;
}

void ReseatUserTurn()
{
    const i32 seat = UserSeatToPlay();
    if (seat == 0) return;
    if (BidSeat != seat) SetBidSeatBySeat(seat);
    CurSeat = seat;
}

bool TakeUserCard(i32 suit, i32 slot)
{
    i32 seat = UserSeatToPlay();
    if (seat == 0) return false;
    if (suit < 1 || suit > 4 || slot < 1 || slot > 13 || Hands[seat][suit][slot].Rank == 0) {
        Plat().MessageBeep(0);
        return false;
    }
    CurSeat = seat;
    CurSuit = suit;
    CurCardIdx = slot;
    if (IsRevokeCard()) {
        ScaledMessageDlg("Hi Bridge Buddy, please be more careful! You must continue play in the proper suit.",
                         DlgType::Warning, mbOK);
        return false;
    }
    // The notes on a card of the bottom hand: the first stage sees the
    // winner before the card, the others the winner with it.
    const bool notes = TurnMode == 2;
    UserCardFacts facts;
    UserCardClick click;
    if (notes) {
        TakeUserCardFacts(facts);
        NoteUserCardFirstStage(facts, click);
    }
    if (TrickPos == 1 || CurrentTrick[1].Rank == 0) {
        SetWinningCard();
        LeadCard = WinningCard;
    } else {
        UpdateTrickWinner();
    }
    if (notes) {
        NoteUserCardSecondStage(facts, click);
        NoteUserCardClosing(facts, click);
    }
    PlayCurrentCard();
    ShowPlayedCard();
    if (BidLetter == DummyLetter) DummyCardPlayedF = true;
    else DeclCardPlayedF = true;
    TurnMode = 0;
    HumanCdPlayed = true;
    Plat().WakeWaitLoop();
    return true;
}

bool PlayHintCard()
{
    i32 seat = UserSeatToPlay();
    if (seat == 0) return false;
    HintF = true;
    // The computer's choice reads BidSeat: it must be the seat to play.
    ReseatUserTurn();
    // A penalty card the seat owes goes first whenever it may be played:
    // on the lead, in the suit led, or when the seat cannot follow.
    if (PenaltyCard.Rank != 0 && PenaltyCard.Seat == seat &&
        (CurrentTrick[1].Rank == 0 || PenaltyCard.Suit == CurrentTrick[1].Suit || VoidInLedSuit())) {
        PutCardInTrick();
        return true;
    }
    PlayComputerCard(TrickPos);
    TurnMode = 0;
    return true;
}

} // namespace kestrix
