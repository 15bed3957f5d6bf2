#include "flow/play_wait.h"
#include "ui/back_buffer.h"

#include "core/score_sheet.h"
#include "core/dialogs.h"
#include "core/play_state.h"
#include "ui/prompts.h"
#include "core/seats.h"
#include "flow/auction_loop.h"
#include "flow/bid_alerts.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/penalty_pile.h"
#include "play/predicates/played_cards.h"
#include "flow/start_play.h"
#include "flow/top_card_click.h"
#include "flow/user_card_turn.h"
#include "flow/game_loop.h"
#include "core/prefs.h"
#include "flow/card_click.h"
#include "ui/last_trick_view.h"
#include "ui/play_warnings.h"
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

    // A penalty card owed by the seat to play that it may (and so must) play.
    if (PenaltyCard.Rank != 0 && PenaltyCard.Seat == CurSeat &&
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
    if (PenaltyCardRgn.Contains(x, y) && PenaltyCard.Rank != 0 && PenaltyCard.Seat != BidSeat) {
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

void MyEventLoop()
{
    HotKeyFlag = true;
    HintF = false;
    InputTaken = false;
    WaitTookInput = false;
    const bool defender = BidSeatIsDefender();
    // A card wait ends once the card is in the trick; later input is left
    // for the next wait.
    const bool cardWait = TurnMode == 1 || TurnMode == 2;
    if (QuitAuctionF) return;
    RepaintFromBackBuffer();
    // During the auction with fast play there is no pause to wait for: a
    // stray click beside the bidding box ends nothing.
    if (TurnMode < 0 && Prefs.FastPlayF) return;

    // The prompt of the wait.
    const bool southDummyBidding =
        TurnMode < 0 && DummyLetter == 'S' && PlayCounts.PlayedS == 0 && (Prefs.FastPlayF || !ReplayBoardF);
    if (!southDummyBidding) {
        if (!Prefs.FastPlayF && !PlayStartWait && TurnMode < 0 && (BidSeat != 3 || SouthBidDone)) {
            ShowHintContinuePrompt();
        } else if ((Prefs.FastPlayF && TrickHasFourCards()) ||
                   (!Prefs.FastPlayF && (TurnMode == 0 || (BidSeat == 1 && defender)))) {
            Rect r;
            ClearMidPrompt(false, r);
            ShowContinuePrompt(true);
        }
    }
    Plat().SetCursorShape(CursorShape::Arrow);
    ShowBidAlertsForm();
    // Once a trick of the deal is finished it can be shown again.
    if (TurnMode >= 0 && AllTricks.Winner[1] != 0) Plat().SetMenuEnabled("LastTrick3", true);

    bool done = false;
    bool enterEnds = false;
    auto take = [&]() -> bool {
        InputEvent ev;
        while (!done && !enterEnds && Plat().TakeInput(ev)) {
            WaitTookInput = true;
            HotKeyFlag = false;
            if (QuitDealF || HintF) {
                done = true;
            } else if (QuitAuctionF || NewRubberF || AllPassedF) {
                ContinueFromPlayWait();
                done = true;
            } else if (RebidRequest) {
                done = true;  // the Rebid command is run by the game loop
            } else if (ReplayCardsF) {
                StartCardReplay();
                done = true;
            }
            if (QuitAuctionF) break;
            if (ev.Type == InputEvent::Kind::KeyUp) {
                if (ev.Key == vk::Escape) {
                    ShowExitWindow();
                } else if (ev.Key == vk::Return && !Focused()) {
                    // the dialog in front takes it
                } else if (!Prefs.FastPlayF && TurnMode < 0 && ev.Key == vk::Return) {
                    done = true;
                } else {
                    if (TurnMode < 0 && PlayStartWait) PlayStartWait = false;
                    if (InputTaken) done = true;
                    if (ev.Key == vk::Return && (Prefs.FastPlayF || TurnMode >= 0)) {
                        // Enter while a card is asked for is a wrong input.
                        if (TurnMode >= 1) ++InputErrCount;
                        if (TurnMode >= 1 && !Prefs.CursorAlertF && Prefs.WarningF) Plat().MessageBeep(0);
                        enterEnds = true;
                    }
                }
            } else if (ev.Type == InputEvent::Kind::ButtonDown) {
                if (HandsMenuUsed) {
                    RepaintFromBackBuffer();
                    InputErrCount = 0;
                }
            } else {
                if (HandsMenuUsed) {
                    HandsMenuUsed = false;
                    InputErrCount = 0;
                    break;
                }
                if (IgnoreNextInput) {
                    // The click that ends a view over the table is taken
                    // neither as a card nor as a call.
                    RepaintFromBackBuffer();
                    IgnoreNextInput = false;
                    InputErrCount = 0;
                    done = true;
                    break;
                }
                if ((TurnMode < 0 || !Prefs.FastPlayF) && Focused()) {
                    done = true;
                } else if (Prefs.ClickedCdF && Prefs.FastPlayF && TurnMode == 0 && AllTricks.Winner[1] == 0 &&
                           ((DummyLetter == 'S' && BidSeat == 3) || (DummyLetter == 'N' && BidSeat == 1)) &&
                           Focused()) {
                    done = true;
                } else if ((Focused() && Prefs.VisualBd && BidSeat == 3 && TurnMode < 0) ||
                           (!Focused() && Prefs.FastPlayF) || (Focused() && InputTaken)) {
                    done = true;
                } else if (Focused() && TurnMode < 0 && PlayStartWait) {
                    PlayStartWait = false;
                    done = true;
                }
                PickCardAtCursor(ev, done);
            }
            if (DoubleRevokeF) {
                Plat().MessageBeep(0);
                ShowDoubleRevokeWindow();
                PenaltyCard.Rank = 0;
                PenaltyCard.Suit = 0;
            }
            if (cardWait && HumanCdPlayed) break;
        }
        return done || enterEnds;
    };
    const WaitKind kind = (TurnMode == 1 || TurnMode == 2) ? WaitKind::Card : WaitKind::Continue;
    Plat().WaitLoop(kind, [&] {
        if (take()) return true;
        return QuitDealF || QuitAuctionF || HintF || RestartPlay || RebidRequest || ReplayCardsF || QuitPendingF ||
               (cardWait && HumanCdPlayed) || Plat().Closing();
    });
}

} // namespace kestrix
