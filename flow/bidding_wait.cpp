// South's turn in the auction: the main window's input is read until the
// user's call is complete (bidding box, keys, double), then the call is
// recorded and interpreted.
#include <string>

#include "bidding/slam/slam_marks.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/dialogs.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/score_sheet.h"
#include "core/seats.h"
#include "core/sides.h"
#include "ui/back_buffer.h"
#include "ui/prompts.h"

#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "flow/auction_loop.h"
#include "flow/bid_alerts.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "flow/user_call_process.h"
#include "flow/user_call_record.h"
#include "flow/user_double.h"
#include "platform/platform.h"
#include "scoring/score_pass.h"
#include "ui/bidding_box.h"
#include "ui/call_entry.h"
#include "ui/user_call_state.h"

namespace kestrix {

namespace {

bool IsEraseKey(int k) { return k == vk::Delete || k == vk::Clear || k == vk::Back || k == vk::Subtract; }
bool IsDoubleKey(int k) { return k == vk::F1 || k == vk::Multiply || k == '8'; }

bool LeaveFlags() { return SkipCallCheckF || HintF || AllPassRebidF || NewRubberF; }

// One turn of South's in the auction: what the steps of the wait share.
struct CallTurn {
    bool Leave = false;         // a flag or command asks the wait to stop without a call
    bool Complete = false;      // the pending call is complete
    bool RecordCaller = false;  // the side's caller is recorded after the call
    // The latest call of the auction when the turn began.
    bool HasLatest = false;
    WideChar LatestBy = ' ';
    bool LatestSouth() const { return HasLatest && LatestBy == 'S'; }
    bool LatestEast() const { return HasLatest && LatestBy == 'E'; }
};

// What the wait does after one input event.
enum class Step {
    Next,     // take the next event
    Stop,     // stop taking events for now
    EndTurn,  // leave the turn at once, nothing recorded
};

// The turn's start: prompts cleared, South the seat to act, its hand
// loaded, Hint enabled. False when the turn ends here (a replay of the
// cards was asked for, or a command ended the auction).
bool StartCallTurn()
{
    MakeUserDouble = HandleUserDouble;  // the bidding box's double cell
    ClearContinuePrompt();
    HumanCallDoneF = false;
    if (EastTurnF && !QuitAuctionF && !QuitDealF) {
        RepaintFromBackBuffer();
        const TCallRec& k = Auction.Contract;
        if (k.By == 'N' && (MalowanBidder != ' ' || (k.Level == '4' && k.Strain == 't'))) SetBidSeatS();
        ShowAlertsAndRefresh();  // the alerts of the call just made to South
    }
    SetBidSeatS();
    LoadHandBySuit();
    RepaintFromBackBuffer();
    Plat().SetMenuEnabled("Hint6", true);
    MisBidCount = 0;
    if (ReplayCardsF) {
        StartCardReplay();
        return false;
    }
    return !QuitAuctionF && !QuitDealF;
}

// The snapshots a misbid is rolled back to, the latest call, and the
// prompt to bid.
void NoteTurnStart(CallTurn& turn)
{
    SaveTurnCounters();
    SaveSideLastCall();
    OppLastCall(OppLastCallSaved);
    HumanDblF = false;
    // The alerts of the other players' calls show as South's turn begins,
    // not once South has called.
    if (!EastTurnF) ShowAlertsAndRefresh();
    if (const RecordedCall* latest = LastRecordedCall()) {
        turn.HasLatest = true;
        turn.LatestBy = latest->By;
    }
    if (!turn.LatestSouth() && !HintF) ShowEnterBidPrompt(true);
}

// A blank pending call, as at the start of every wait.
void StartBlankCall(CallTurn& turn)
{
    CallFlags[0] = false;
    DealState.HumanBidF = false;
    HumanLevelSetF = false;
    HumanBid = TCallRec{' ', ' ', ' '};
    turn.Complete = false;
    turn.RecordCaller = false;
}

// With quick bidding, a call that has its strain is complete at once.
void CompleteQuickCall(CallTurn& turn)
{
    if (!(Prefs.QuickBidF && BidLetter == 'S' && (Plat().WindowFocused() || !IgnoreNextInput) &&
          HumanBid.Strain != ' ' && !SkipCallCheckF))
        return;
    BadBidEntryF = false;
    turn.Complete = true;
    HumanBid.By = 'S';
    if (HumanBid.Strain != 'p' && !BadBidEntryF) {
        EastTurnF = false;
        StoreSideLastCall(HumanBid);
    } else {
        EastTurnF = false;
    }
    HumanCallDoneF = true;
}

// F1, the pad's * or 8: South's double or redouble when there is one to
// make, else a wrong entry. True when the double was made.
bool TryDoubleKey()
{
    TCallRec opp;
    OppLastCall(opp);
    const WideChar by = Auction.Contract.By;
    if ((Prefs.VisualBd || HumanBid.Level == ' ') && by != PartnerLetter() && by != 'S' && opp.Level != ' ') {
        ClearContinuePrompt();
        HandleUserDouble();
        BadBidEntryF = false;
        return true;
    }
    InvalidEntryFlash();
    BadBidEntryF = !HumanDblF;
    return false;
}

// A typed key of the call: erase, pass, an incomplete Enter, or a level or
// strain for the typed-call handling.
Step TypedCallKey(CallTurn& turn, const InputEvent& ev)
{
    const int k = ev.Key;
    if (IsEraseKey(k)) {
        HumanBid.Level = ' ', HumanBid.Strain = ' ';
        RepaintFromBackBuffer();
        return Step::Next;
    }
    if ((k == 'P' || k == vk::Numpad0) && !IgnoreNextInput && HumanBid.Level == ' ') {
        HumanBid.Strain = 'p';
        JustStartedF = false;
        EchoPendingCall();
    } else if (k == vk::Return && !HumanDblF && HumanBid.Strain != 'p' &&
               (HumanBid.Level == ' ' || HumanBid.Strain == ' ')) {
        JustStartedF = false;
        HumanBid.Level = ' ', HumanBid.Strain = ' ';
        RepaintFromBackBuffer();
        if (!IgnoreNextInput && !ReplayBoardF && !SkipCallCheckF && !turn.LatestEast()) InvalidEntryFlash();
        return Step::Next;
    }
    if ((Plat().WindowFocused() && Prefs.VisualBd) || !IgnoreNextInput) {
        HandleCallKey(ev);
        CompleteQuickCall(turn);
    }
    return Step::Next;
}

// A released key.
Step CallKeyUp(CallTurn& turn, const InputEvent& ev)
{
    const int k = ev.Key;
    // A key typed on the table is meant: the mark that drops the stray
    // input after a window (the alert box's OK, say) is for the click that
    // closes it. Left set, the P typed after the alert box of South's turn
    // passed only once the table had been clicked. (The Clear and Delete
    // keys the program posts itself leave the mark as it is.)
    if (k != vk::Clear && k != vk::Delete) IgnoreNextInput = false;
    if (k == vk::Escape) {
        ShowExitWindow();
        return Step::Next;
    }
    if (k == vk::Return && !Plat().WindowFocused()) return Step::Next;
    if (k == vk::Return && HumanBid.Strain != ' ') turn.Complete = true;
    if (IsDoubleKey(k)) {
        if (TryDoubleKey()) return Step::Stop;
    } else if (k != vk::Return) {
        if (!QuitAuctionF && !HintF) {
            if (HumanDblF) turn.Complete = true;
        } else {
            turn.Leave = true;
        }
    }
    return TypedCallKey(turn, ev);
}

// A pressed button: the end of a view over the table, or the bidding box.
Step CallButtonDown(const InputEvent& ev)
{
    if (HandsMenuUsed) {
        RepaintFromBackBuffer();
        InputErrCount = 0;
    } else if (Prefs.VisualBd && Plat().WindowFocused() && BidLetter == 'S') {
        bool done = false;
        BidBoxClick(ev, 8, done);
        if (done) return Step::Stop;
    }
    return Step::Next;
}

// A released button: the end of a view over the table, a quick call
// completed in the bidding box, a click of the box, or a click elsewhere
// for the play wait.
Step CallButtonUp(CallTurn& turn, const InputEvent& ev)
{
    if (HandsMenuUsed) {
        HandsMenuUsed = false;
        InputErrCount = 0;
        PostClearKey();
        return Step::Stop;
    }
    if (Prefs.QuickBidF && Prefs.VisualBd && Plat().WindowFocused() && BidLetter == 'S' && HumanBid.Strain != ' ') {
        InputErrCount = 0;
        if (HumanBid.Strain != 'p') {
            BadBidEntryF = false;
            HumanBid.By = 'S';
            EastTurnF = false;
            StoreSideLastCall(HumanBid);
            HumanCallDoneF = true;
        }
        turn.Complete = true;
        IgnoreNextInput = false;
        return Step::Stop;
    }
    Step step = Step::Next;
    if (IgnoreNextInput) {
        IgnoreNextInput = false;
        InputErrCount = 0;
        bool done = false;
        BidBoxClick(ev, 0, done);
    } else if (Prefs.VisualBd && Plat().WindowFocused() && BidLetter == 'S') {
        bool done = false;
        BidBoxClick(ev, 0, done);
        if (done) step = Step::Stop;
    } else {
        MyEventLoop();
    }
    if (QuitAuctionF && NewDealF) return Step::EndTurn;  // a new deal was ordered
    return step;
}

Step CallInput(CallTurn& turn, const InputEvent& ev)
{
    if (ev.Type == InputEvent::Kind::KeyUp) return CallKeyUp(turn, ev);
    if (ev.Type == InputEvent::Kind::ButtonDown) return CallButtonDown(ev);
    return CallButtonUp(turn, ev);
}

// Takes the waiting input event by event. False when the turn ends at once.
bool TakeCallInput(CallTurn& turn)
{
    InputEvent ev;
    while (!turn.Leave && !QuitAuctionF && Plat().TakeInput(ev)) {
        const Step step = CallInput(turn, ev);
        if (step == Step::EndTurn) return false;
        if (step == Step::Stop) break;
    }
    return true;
}

// An open score window repaints while the user is to call.
void RepaintOpenScoreWindow()
{
    if (ScoreSheetHooks.ScoreWindowShown && ScoreSheetHooks.ScoreWindowShown() && ScoreSheetHooks.InvalidateScoreWindow)
        ScoreSheetHooks.InvalidateScoreWindow();
}

// Waits for input unless some is there or a flag asks to leave. False when
// the turn ends at once: the call was made for the user, or no input will
// come (the deal is then abandoned).
bool AwaitCallInput(CallTurn& turn, bool& gotInput)
{
    gotInput = true;
    if (LeaveFlags()) turn.Leave = true;
    if (turn.Leave || Plat().InputWaiting()) return true;
    RepaintOpenScoreWindow();
    Plat().WaitLoop(WaitKind::Call, [] {
        return Plat().InputWaiting() || HumanCallDoneF || QuitAuctionF || QuitDealF || LeaveFlags() ||
               Plat().Closing();
    });
    if (Plat().InputWaiting()) return true;
    gotInput = false;
    if (HumanCallDoneF && !LeaveFlags()) return false;  // the call was made for the user
    if (Plat().Closing() || (!QuitAuctionF && !QuitDealF && !LeaveFlags())) {
        // The window is closing, or no input will come: the deal is abandoned.
        QuitAuctionF = QuitDealF = true;
        return false;
    }
    return true;
}

bool CallStillOpen(const CallTurn& turn)
{
    return !turn.Complete && !turn.Leave && !QuitAuctionF && !HumanDblF && !turn.LatestSouth();
}

// The wait proper: input is taken until the call is complete, a flag or
// command ends it, or the turn's latest call was South's own. False when
// the turn ends at once, nothing recorded.
bool WaitForCall(CallTurn& turn)
{
    do {
        bool gotInput = false;
        if (!AwaitCallInput(turn, gotInput)) return false;
        if (!gotInput) continue;
        if (!TakeCallInput(turn)) return false;
        SetBidSeatS();  // a command or window run inside the wait may have moved it
        if (Plat().Closing()) {
            QuitAuctionF = QuitDealF = true;
            return false;
        }
    } while (CallStillOpen(turn));
    return true;
}

// South's pass: recorded, counted, and a misbid's contract put back.
void RecordPass()
{
    EastTurnF = false;
    PassBid();
    HumanBid.Level = '0', HumanBid.Strain = 'b';
    DealState.HumanPassF = true;
    CountPass();
    HumanCallDoneF = true;
    if (SideRound() == 0) MarkPassedHand();
    if (MisbidF) Auction.Contract = Auction.LastBid;
}

enum class Recorded { Done, WaitAgain };

// The call after the wait: a pass, an unusable entry (wait again), or a
// bid recorded (a refused misbid waits again).
Recorded RecordCall(CallTurn& turn)
{
    const bool plainPass = HumanBid.Strain == 'p' && HumanBid.Level == ' ' && !HumanDblF;
    if ((EastTurnF && !HumanDblF) || plainPass) {
        if (HumanBid.Strain == 'p') RecordPass();
        return Recorded::Done;
    }
    if (!HumanDblF && !EastTurnF && (BadBidEntryF || HumanBid.Level == ' ' || HumanBid.Strain == ' ')) {
        if (Prefs.FastPlayF && !Prefs.VisualBd && turn.HasLatest && turn.LatestBy != 'S') InvalidEntryFlash();
        EastTurnF = true;
        // Quick bidding marked the entry as South's call, but none was
        // recorded: left set, the mark would end the next wait at once and
        // South would pass without having called.
        HumanCallDoneF = false;
        return Recorded::WaitAgain;
    }
    if (!HumanDblF && HumanBid.Level != '0') {
        DealState.HumanBidF = true;
        if (HumanBid.Strain != 't') RecordUserSuitBid();
        else RecordUserNotrumpBid();
        HumanCallDoneF = true;
        turn.RecordCaller = !HumanLevelSetF && !MisbidF && !HumanDblF && SideRound() == 1;
        if (MisbidShownF) {
            HumanCallDoneF = false;
            UndoMisbidBookkeeping();
            return Recorded::WaitAgain;
        }
    }
    return Recorded::Done;
}

// A void shown over partner's 4NT when the opponents have come in at the
// five level (DOPI).
void NoteVoidOverFourNotrump()
{
    if (DealState.NTAuctionNS || DOPIBidder != ' ' || !PartnerBid4NT() || !HasVoid()) return;
    const TCallRec& k = Auction.Contract;
    const TCallRec& lb = Auction.LastBid;
    const WideChar partner = PartnerLetter();
    const bool doubledFive = lb.Level == '5' && lb.By != partner && k.By == 'D';
    const bool passedFive = k.Level == '5' && k.By != partner && k.By != 'D' && k.By != 'Z' && DealState.HumanPassF;
    if (doubledFive || passedFive) {
        DOPIBidder = 'S';
        if (k.By != 'D') SetSideAcesShown(1);
        HumanCallDoneF = true;
    }
}

// The recorded call is interpreted, and the turn closes.
void FinishCall(const CallTurn& turn)
{
    if (!QuitAuctionF) ProcessHumanCall();
    if (turn.RecordCaller) RecordLastCaller();
    NoteVoidOverFourNotrump();
    HumanDblF = false;
    Plat().SetMenuEnabled("Hint6", false);
    if (!EastTurnF && SideRound() < 2 && OppRound() == 0) {
        RepaintFromBackBuffer();
        ShowAlertsAndRefresh();
    }
}

} // namespace

void MyEventLoop2()
{
    if (!StartCallTurn()) return;
    CallTurn turn;
    NoteTurnStart(turn);
    for (;;) {
        StartBlankCall(turn);
        if (!WaitForCall(turn)) return;
        if (turn.Leave) return;
        if (QuitAuctionF && !HumanDblF && !turn.Complete) return;  // a command ended the auction
        if (RecordCall(turn) == Recorded::WaitAgain) continue;
        FinishCall(turn);
        return;
    }
}

} // namespace kestrix
