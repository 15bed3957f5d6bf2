// South's turn in the auction: the main window's input is read until the
// user's call is complete (bidding box, keys, double), then the call is
// recorded and interpreted.
#include <string>

#include "bidding/slam/slam_marks.h"
#include "ui/back_buffer.h"
#include "core/score_sheet.h"
#include "core/calls.h"
#include "core/dialogs.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "ui/prompts.h"
#include "core/seats.h"
#include "core/sides.h"

#include "flow/auction_loop.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "platform/platform.h"
#include "scoring/score_pass.h"
#include "flow/game_loop.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "ui/bidding_box.h"
#include "ui/call_entry.h"
#include "core/auction_record.h"
#include "ui/user_call_process.h"
#include "ui/user_call_record.h"
#include "ui/user_call_state.h"
#include "ui/user_double.h"

namespace kestrix {

namespace {

bool IsEraseKey(int k) { return k == vk::Delete || k == vk::Clear || k == vk::Back || k == vk::Subtract; }
bool IsDoubleKey(int k) { return k == vk::F1 || k == vk::Multiply || k == '8'; }

bool LeaveFlags() { return SkipCallCheckF || HintF || AllPassRebidF || NewRubberF; }

} // namespace

void MyEventLoop2()
{
    ClearContinuePrompt();
    bool leave = false;
    HumanCallDoneF = false;
    if (EastTurnF && !QuitAuctionF && !QuitDealF) {
        RepaintFromBackBuffer();
        const TCallRec& k = Auction.Contract;
        if (k.By == 'N' && (MalowanBidder != ' ' || (k.Level == '4' && k.Strain == 't'))) SetBidSeatS();
    }
    SetBidSeatS();
    LoadHandBySuit();
    RepaintFromBackBuffer();
    Plat().SetMenuEnabled("Hint6", true);
    MisBidCount = 0;
    if (ReplayCardsF) {
        StartCardReplay();
        return;
    }
    if (QuitAuctionF || QuitDealF) return;
    SaveTurnCounters();
    SaveSideLastCall();
    OppLastCall(OppLastCallSaved);
    HumanDblF = false;

    const RecordedCall* latest = LastRecordedCall();
    const bool latestSouth = latest && latest->By == 'S';
    const bool latestEast = latest && latest->By == 'E';
    if (!latestSouth && !HintF) ShowEnterBidPrompt(true);

    for (;;) {
        // Start of a wait: a blank pending call.
        CallFlags[0] = false;
        DealState.HumanBidF = false;
        HumanLevelSetF = false;
        HumanBid = TCallRec{' ', ' ', ' '};
        bool complete = false, recordCaller = false;

        do {
            if (LeaveFlags()) leave = true;
            if (!leave && !Plat().InputWaiting()) {
                // An open score window repaints while the user is to call.
                if (ScoreSheetHooks.ScoreWindowShown && ScoreSheetHooks.ScoreWindowShown() &&
                    ScoreSheetHooks.InvalidateScoreWindow)
                    ScoreSheetHooks.InvalidateScoreWindow();
                Plat().WaitLoop(WaitKind::Call, [] {
                    return Plat().InputWaiting() || HumanCallDoneF || QuitAuctionF || QuitDealF || LeaveFlags() ||
                           Plat().Closing();
                });
                if (!Plat().InputWaiting()) {
                    if (HumanCallDoneF && !LeaveFlags()) return;  // the call was made for the user
                    if (Plat().Closing() || (!QuitAuctionF && !QuitDealF && !LeaveFlags())) {
                        // The window is closing, or no input will come: the deal is abandoned.
                        QuitAuctionF = QuitDealF = true;
                        return;
                    }
                    continue;
                }
            }
            InputEvent ev;
            while (!leave && !QuitAuctionF && Plat().TakeInput(ev)) {
                bool stop = false;
                if (ev.Type == InputEvent::Kind::KeyUp) {
                    const int k = ev.Key;
                    bool doubleAccepted = false;
                    if (k == vk::Escape) {
                        ShowExitWindow();
                        continue;
                    }
                    if (k == vk::Return && !Plat().WindowFocused()) continue;
                    if (k == vk::Return && HumanBid.Strain != ' ') complete = true;
                    if (IsDoubleKey(k)) {
                        TCallRec opp;
                        OppLastCall(opp);
                        const WideChar by = Auction.Contract.By;
                        if ((Prefs.VisualBd || HumanBid.Level == ' ') && by != PartnerLetter() && by != 'S' &&
                            opp.Level != ' ') {
                            ClearContinuePrompt();
                            HandleUserDouble();
                            BadBidEntryF = false;
                            doubleAccepted = true;
                            stop = true;
                        } else {
                            InvalidEntryFlash();
                            BadBidEntryF = !HumanDblF;
                        }
                    } else if (k != vk::Return) {
                        if (!QuitAuctionF && !HintF) {
                            if (HumanDblF) complete = true;
                        } else {
                            leave = true;
                        }
                    }
                    if (!doubleAccepted) {
                        if (IsEraseKey(k)) {
                            HumanBid.Level = ' ', HumanBid.Strain = ' ';
                            RepaintFromBackBuffer();
                            continue;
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
                            if (!IgnoreNextInput && !ReplayBoardF && !SkipCallCheckF && !latestEast) InvalidEntryFlash();
                            continue;
                        }
                        if ((Plat().WindowFocused() && Prefs.VisualBd) || !IgnoreNextInput) {
                            HandleCallKey(ev);
                            if (Prefs.QuickBidF && BidLetter == 'S' && (Plat().WindowFocused() || !IgnoreNextInput) &&
                                HumanBid.Strain != ' ' && !SkipCallCheckF) {
                                BadBidEntryF = false;
                                complete = true;
                                HumanBid.By = 'S';
                                if (HumanBid.Strain != 'p' && !BadBidEntryF) {
                                    EastTurnF = false;
                                    StoreSideLastCall(HumanBid);
                                } else {
                                    EastTurnF = false;
                                }
                                HumanCallDoneF = true;
                            }
                        }
                    }
                } else if (ev.Type == InputEvent::Kind::ButtonDown) {
                    if (HandsMenuUsed) {
                        RepaintFromBackBuffer();
                        InputErrCount = 0;
                    } else if (Prefs.VisualBd && Plat().WindowFocused() && BidLetter == 'S') {
                        bool done = false;
                        BidBoxClick(ev, 8, done);
                        if (done) stop = true;
                    }
                } else {  // button released
                    if (HandsMenuUsed) {
                        HandsMenuUsed = false;
                        InputErrCount = 0;
                        PostClearKey();
                        stop = true;
                    } else if (Prefs.QuickBidF && Prefs.VisualBd && Plat().WindowFocused() && BidLetter == 'S' &&
                               HumanBid.Strain != ' ') {
                        InputErrCount = 0;
                        if (HumanBid.Strain != 'p') {
                            BadBidEntryF = false;
                            HumanBid.By = 'S';
                            EastTurnF = false;
                            StoreSideLastCall(HumanBid);
                            HumanCallDoneF = true;
                        }
                        complete = true;
                        IgnoreNextInput = false;
                        stop = true;
                    } else {
                        if (IgnoreNextInput) {
                            IgnoreNextInput = false;
                            InputErrCount = 0;
                            bool done = false;
                            BidBoxClick(ev, 0, done);
                        } else if (Prefs.VisualBd && Plat().WindowFocused() && BidLetter == 'S') {
                            bool done = false;
                            BidBoxClick(ev, 0, done);
                            if (done) stop = true;
                        } else {
                            MyEventLoop();
                        }
                        if (QuitAuctionF && NewDealF) return;
                    }
                }
                if (stop) break;
            }
            SetBidSeatS();
            if (Plat().Closing()) {
                QuitAuctionF = QuitDealF = true;
                return;
            }
        } while (!complete && !leave && !QuitAuctionF && !HumanDblF && !latestSouth);

        if (leave) return;
        if (QuitAuctionF && !HumanDblF && !complete) return;  // a command ended the auction

        // After the wait.
        const bool plainPass = HumanBid.Strain == 'p' && HumanBid.Level == ' ' && !HumanDblF;
        if ((EastTurnF && !HumanDblF) || plainPass) {
            if (HumanBid.Strain == 'p') {
                EastTurnF = false;
                PassBid();
                HumanBid.Level = '0', HumanBid.Strain = 'b';
                DealState.HumanPassF = true;
                CountPass();
                HumanCallDoneF = true;
                if (SideRound() == 0) MarkPassedHand();
                if (MisbidF) Auction.Contract = Auction.LastBid;
            }
        } else if (!HumanDblF && !EastTurnF &&
                   (BadBidEntryF || HumanBid.Level == ' ' || HumanBid.Strain == ' ')) {
            if (Prefs.FastPlayF && !Prefs.VisualBd && latest && latest->By != 'S') InvalidEntryFlash();
            EastTurnF = true;
            continue;
        } else if (!HumanDblF && HumanBid.Level != '0') {
            DealState.HumanBidF = true;
            if (HumanBid.Strain != 't') RecordUserSuitBid();
            else RecordUserNotrumpBid();
            HumanCallDoneF = true;
            recordCaller = !HumanLevelSetF && !MisbidF && !HumanDblF && SideRound() == 1;
            if (MisbidShownF) {
                HumanCallDoneF = false;
                UndoMisbidBookkeeping();
                continue;
            }
        }
        if (!QuitAuctionF) ProcessHumanCall();
        if (recordCaller) RecordLastCaller();
        // A void shown over partner's 4NT when the opponents have come in
        // at the five level (DOPI).
        if (!DealState.NTAuctionNS && DOPIBidder == ' ' && PartnerBid4NT() && HasVoid()) {
            const TCallRec& k = Auction.Contract;
            const TCallRec& lb = Auction.LastBid;
            const WideChar partner = PartnerLetter();
            const bool doubledFive = lb.Level == '5' && lb.By != partner && k.By == 'D';
            const bool passedFive = k.Level == '5' && k.By != partner && k.By != 'D' && k.By != 'Z' &&
                                    DealState.HumanPassF;
            if (doubledFive || passedFive) {
                DOPIBidder = 'S';
                if (k.By != 'D') SetSideAcesShown(1);
                HumanCallDoneF = true;
            }
        }
        HumanDblF = false;
        Plat().SetMenuEnabled("Hint6", false);
        if (!EastTurnF && SideRound() < 2 && OppRound() == 0) RepaintFromBackBuffer();
        return;
    }
}

} // namespace kestrix
