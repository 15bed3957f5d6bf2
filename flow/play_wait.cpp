#include "flow/play_wait.h"
#include "ui/back_buffer.h"

#include "core/dialogs.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "core/seats.h"
#include "flow/auction_loop.h"
#include "flow/bid_alerts.h"
#include "flow/card_click.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "flow/penalty_pile.h"
#include "flow/start_play.h"
#include "flow/top_card_click.h"
#include "flow/user_card_turn.h"
#include "play/predicates/played_cards.h"
#include "ui/last_trick_view.h"
#include "ui/play_warnings.h"
#include "ui/prompts.h"
#include "ui/user_call_state.h"

namespace kestrix {

bool HintFastPlayF = false;
bool HotKeyFlag = false;
bool WaitTookInput = false;

namespace {

bool Focused() { return Plat().WindowFocused(); }

void WrongClick()
{
    ++InputErrCount;
    Plat().MessageBeep(0);
}

// East-West declare: the dummy is neither North nor South.
bool EastWestDeclare() { return DummyLetter != 'N' && DummyLetter != 'S'; }

bool InHand(const Rect& r, int x, int y) { return r.Contains(x, y); }

} // namespace

bool TrickHasFourCards() { return CurrentTrick[4].Rank != 0; }

void ContinueFromPlayWait()
{
    ContinuePressedF = true;
    QuitAuctionF = false;
    RepaintFromBackBuffer();
}

void DispatchCardClick(const InputEvent& ev)
{
    if (TurnMode == 1) {
        PenaltyPileWarned = false;
        TakeTopCardClick(ev.X, ev.Y);
    } else if (TurnMode == 2) {
        PenaltyPileWarned = false;
        TakeBottomCardClick(ev.X, ev.Y);
    } else {
        Plat().MessageBeep(0);
    }
}

void PickCardAtCursor(const InputEvent& ev, bool& done)
{
    // Clicks arrive in the table's own coordinates, so none of them lies on
    // the caption or the menu bar.
    const int x = ev.X, y = ev.Y + CursorOffsetY;
    const i32 led = CurrentTrick[1].Rank != 0 ? CurrentTrick[1].Suit : 0;
    // While the user's card is due the penalty checks read the seat to play,
    // which a window painted inside the wait cannot move; else the cursors.
    const i32 due = UserSeatToPlay();

    // A penalty card owed by the seat to play that it may (and so must) play.
    if (PenaltyCard.Rank != 0 && PenaltyCard.Seat == (due != 0 ? due : CurSeat) &&
        (led == 0 || PenaltyCard.Suit == led || VoidInLedSuit())) {
        if (PenaltyCardRgn.Contains(x, y)) {
            DispatchCardClick(ev);
            RepaintFromBackBuffer();
            Plat().WakeWaitLoop();
            InputTaken = true;
            return;
        }
        if (TrickPos >= 1 && TrickPos <= 4 && CurrentTrick[TrickPos].Rank != 0 &&
            CurrentTrick[TrickPos].Seat == CurSeat)
            return;
        ShowPenaltyPileWarning();
        return;
    }
    if (PenaltyCardRgn.Contains(x, y) && PenaltyCard.Rank != 0 && PenaltyCard.Seat != (due != 0 ? due : BidSeat)) {
        WrongClick();
        return;
    }
    if (Prefs.FastPlayF && TurnMode >= 0 && TrickHasFourCards()) {
        const bool southFourth = CurrentTrick[4].Seat == 3;
        if (EastWestDeclare() && !southFourth) {
            done = true;
            return;
        }
        if (!southFourth || HintFastPlayF) {
            HintFastPlayF = false;
            done = true;
            return;
        }
    }
    if (!Prefs.FastPlayF && EastWestDeclare() && TurnMode >= 0 && CurSeat == 1) {
        done = true;
        return;
    }
    const bool inPenalty = PenaltyCardRgn.Contains(x, y);
    const bool inTop = InHand(TopHandRgn, x, y), inBottom = InHand(BottomHandRgn, x, y);
    if (TurnMode == 1 && (inPenalty || inTop)) {
        PenaltyPileWarned = false;
        TakeTopCardClick(ev.X, ev.Y);
        RepaintFromBackBuffer();
        InputTaken = true;
        return;
    }
    if (TurnMode == 2 && (inPenalty || inBottom)) {
        PenaltyPileWarned = false;
        TakeBottomCardClick(ev.X, ev.Y);
        RepaintFromBackBuffer();
        if (!HintF && !(TurnMode == 0 && !HumanCdPlayed)) InputTaken = true;
        return;
    }
    if ((TurnMode == 2 && inTop) || (TurnMode == 1 && inBottom)) {
        if (Prefs.FastPlayF && (TrickHasFourCards() || CardsPlayedByCurSeat() >= 12)) done = true;
        else WrongClick();
        return;
    }
    if (TurnMode == 0 && (inTop || inBottom || inPenalty)) {
        if (!Prefs.FastPlayF || CardsPlayedByCurSeat() >= 12) done = true;
        else ++InputErrCount;
        return;
    }
    if (CardsPlayedByCurSeat() >= 12) {
        done = true;
        return;
    }
    if (TurnMode >= 0 && TrickAreaRgn.Contains(x, y)) {
        WrongClick();
        return;
    }
    if (TurnMode < 0 && BidSeat == 3 && !Prefs.FastPlayF) {
        ClearContinuePrompt();
        ShowEnterBidPrompt(false);
    }
}

void LastTrick3Click()
{
    if (CardsPlayedByCurSeat() < 1) Plat().MessageBeep(0);
    else ShowLastTrick();
}

void ShowDoubleRevokeWindow()
{
    ChoiceDialog dlg;
    dlg.Id = "DbRevoke";
    dlg.Text = "   Naughty, Naughty!  You have caused a Revoke to occur while a card is in the Penalty Pile.  This is "
               "NOT allowed in Kestrix.  Your only choices are listed below.  Please select a button and be more "
               "careful next time!";
    dlg.Buttons = {"Replay", "New Game", "ReBid", "Quit"};
    const int choice = Plat().ShowChoice(dlg);
    DoubleRevokeF = false;
    switch (choice) {
    case 1:  // New Game
        RebidCount = 0;
        LastWasReplayF = ReplayBoardF;
        ReplayBoardF = false;
        CurSuit = 0;
        CurCardIdx = 1;
        SameDealerF = false;
        SkipCallCheckF = true;
        QuitDealF = QuitAuctionF = true;
        break;
    case 2:  // ReBid
        CurSuit = 0;
        NewDealF = SameDealerF = true;
        RebidRequest = true;
        break;
    case 3:  // Quit
        ShowExitWindow();
        break;
    default:  // Replay, also when the window is closed
        CurSuit = 0;
        NewDealF = SameDealerF = true;
        ReplayCardsF = true;
        break;
    }
}

namespace {

// One call of the play wait: what its steps share.
struct PlayWaitState {
    bool Done = false;       // the input the wait is for has come
    bool EnterEnds = false;  // Enter while a card or the play goes on
    bool CardWait = false;   // a card is asked for: the wait ends once it is in the trick
};

} // namespace

void ShowPlayWaitPrompt(bool defender)
{
    const bool southDummyBidding =
        TurnMode < 0 && DummyLetter == 'S' && PlayCounts.PlayedS == 0 && (Prefs.FastPlayF || !ReplayBoardF);
    if (southDummyBidding) return;
    if (!Prefs.FastPlayF && !PlayStartWait && TurnMode < 0 && (BidSeat != 3 || SouthBidDone)) {
        ShowHintContinuePrompt();
    } else if ((Prefs.FastPlayF && TrickHasFourCards()) ||
               (!Prefs.FastPlayF && (TurnMode == 0 || (BidSeat == 1 && defender)))) {
        Rect r;
        ClearMidPrompt(false, r);
        ShowContinuePrompt(true);
    }
}

namespace {

// The flags a command or window raised: each ends the wait.
void NoteRaisedFlags(PlayWaitState& wait)
{
    if (QuitDealF || HintF) {
        wait.Done = true;
    } else if (QuitAuctionF || NewRubberF || AllPassedF) {
        ContinueFromPlayWait();
        wait.Done = true;
    } else if (RebidRequest) {
        wait.Done = true;  // the Rebid command is run by the game loop
    } else if (ReplayCardsF) {
        StartCardReplay();
        wait.Done = true;
    }
}

// A released key: Escape leaves, Enter goes on (during a card wait it is a
// wrong input).
void PlayKeyUp(PlayWaitState& wait, const InputEvent& ev)
{
    if (ev.Key == vk::Escape) {
        ShowExitWindow();
    } else if (ev.Key == vk::Return && !Focused()) {
        // the dialog in front takes it
    } else if (!Prefs.FastPlayF && TurnMode < 0 && ev.Key == vk::Return) {
        wait.Done = true;
    } else {
        if (TurnMode < 0 && PlayStartWait) PlayStartWait = false;
        if (InputTaken) wait.Done = true;
        if (ev.Key == vk::Return && (Prefs.FastPlayF || TurnMode >= 0)) {
            // Enter while a card is asked for is a wrong input.
            if (TurnMode >= 1) ++InputErrCount;
            if (TurnMode >= 1 && !Prefs.CursorAlertF && Prefs.WarningF) Plat().MessageBeep(0);
            wait.EnterEnds = true;
        }
    }
}

void PlayButtonDown()
{
    if (HandsMenuUsed) {
        RepaintFromBackBuffer();
        InputErrCount = 0;
    }
}

// Whether a released button ends the pause, before the card picker has
// its say.
bool ReleaseEndsWait()
{
    if ((TurnMode < 0 || !Prefs.FastPlayF) && Focused()) return true;
    if (Prefs.ClickedCdF && Prefs.FastPlayF && TurnMode == 0 && AllTricks.Winner[1] == 0 &&
        ((DummyLetter == 'S' && BidSeat == 3) || (DummyLetter == 'N' && BidSeat == 1)) && Focused())
        return true;
    if ((Focused() && Prefs.VisualBd && BidSeat == 3 && TurnMode < 0) || (!Focused() && Prefs.FastPlayF) ||
        (Focused() && InputTaken))
        return true;
    if (Focused() && TurnMode < 0 && PlayStartWait) {
        PlayStartWait = false;
        return true;
    }
    return false;
}

// A released button: the end of a view over the table, or a click for the
// card picker. False when no more input is taken now.
bool PlayButtonUp(PlayWaitState& wait, const InputEvent& ev)
{
    if (HandsMenuUsed) {
        HandsMenuUsed = false;
        InputErrCount = 0;
        return false;
    }
    if (IgnoreNextInput) {
        // The click that ends a view over the table is taken neither as a
        // card nor as a call.
        RepaintFromBackBuffer();
        IgnoreNextInput = false;
        InputErrCount = 0;
        wait.Done = true;
        return false;
    }
    if (ReleaseEndsWait()) wait.Done = true;
    PickCardAtCursor(ev, wait.Done);
    return true;
}

// A second revoke with a card in the penalty pile: the double-revoke window.
void HandleDoubleRevoke()
{
    Plat().MessageBeep(0);
    ShowDoubleRevokeWindow();
    PenaltyCard.Rank = 0;
    PenaltyCard.Suit = 0;
}

// One input event. False when no more input is taken now.
bool TakePlayInput(PlayWaitState& wait, const InputEvent& ev)
{
    WaitTookInput = true;
    HotKeyFlag = false;
    // A window painted inside the wait (the score sheet) may have moved
    // BidSeat: the click goes to the seat whose card is due.
    if (wait.CardWait) ReseatUserTurn();
    NoteRaisedFlags(wait);
    if (QuitAuctionF) return false;
    if (ev.Type == InputEvent::Kind::KeyUp) {
        PlayKeyUp(wait, ev);
    } else if (ev.Type == InputEvent::Kind::ButtonDown) {
        PlayButtonDown();
    } else if (!PlayButtonUp(wait, ev)) {
        return false;
    }
    if (DoubleRevokeF) HandleDoubleRevoke();
    // A card wait ends once the card is in the trick; later input is left
    // for the next wait.
    return !(wait.CardWait && HumanCdPlayed);
}

// Takes the waiting input; true when the wait is over.
bool TakeWaitingPlayInput(PlayWaitState& wait)
{
    InputEvent ev;
    while (!wait.Done && !wait.EnterEnds && Plat().TakeInput(ev))
        if (!TakePlayInput(wait, ev)) break;
    return wait.Done || wait.EnterEnds;
}

bool PlayWaitFlagsRaised(const PlayWaitState& wait)
{
    return QuitDealF || QuitAuctionF || HintF || RestartPlay || RebidRequest || ReplayCardsF || QuitPendingF ||
           (wait.CardWait && HumanCdPlayed) || Plat().Closing();
}

} // namespace

void MyEventLoop()
{
    HotKeyFlag = true;
    HintF = false;
    InputTaken = false;
    WaitTookInput = false;
    const bool defender = BidSeatIsDefender();
    PlayWaitState wait;
    wait.CardWait = TurnMode == 1 || TurnMode == 2;
    if (QuitAuctionF) return;
    RepaintFromBackBuffer();
    // During the auction with fast play there is no pause to wait for: a
    // stray click beside the bidding box ends nothing.
    if (TurnMode < 0 && Prefs.FastPlayF) return;

    ShowPlayWaitPrompt(defender);
    Plat().SetCursorShape(CursorShape::Arrow);
    ShowBidAlertsForm();
    // Once a trick of the deal is finished it can be shown again.
    if (TurnMode >= 0 && AllTricks.Winner[1] != 0) Plat().SetMenuEnabled("LastTrick3", true);

    const WaitKind kind = wait.CardWait ? WaitKind::Card : WaitKind::Continue;
    Plat().WaitLoop(kind, [&] { return TakeWaitingPlayInput(wait) || PlayWaitFlagsRaised(wait); });
}

} // namespace kestrix
