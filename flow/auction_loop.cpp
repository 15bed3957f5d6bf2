#include "flow/auction_loop.h"
#include "ui/back_buffer.h"

#include "bidding/dispatch/round_dispatch.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/dialogs.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "flow/decision_watch.h"
#include "core/sides.h"
#include "core/turn_state.h"
#include "flow/deck.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "flow/resets.h"
#include "flow/start_play.h"
#include "flow/user_card_turn.h"
#include "platform/platform.h"
#include "ui/prompts.h"
#include "ui/user_call_state.h"

namespace kestrix {

bool AllPassedF = false;
bool AllPassContF = false;
bool HumanWaitActive = false;
bool SouthBidDone = false;
bool GameStarted = false;
bool NewDealF = false;
i32 BoardDealer = 0;
long CallGuardCount = 0;
std::array<long, kGuardRoundBuckets> CallGuardByRound{};
ComputerCallFn ComputerCallOverride = nullptr;

namespace {



// Everything a call decider may write (the registered turn state and the
// working convention cards), kept before each turn so that a turn taken back
// leaves nothing behind before the seat passes.
struct TurnSnapshot {
    TurnStateSnapshot State;
    TPrefsRec Cards;
    i32 ReviewCount = 0;
};

TurnSnapshot Snap;

// The round counter of the partnership whose turn it is, as its dispatcher
// read it (South's hint call may come before the loop reaches South).
i32 TurnRound = 0;

i32 PartnershipRound(i32 seat) { return IsNorthSouth(seat) ? DealState.RoundNS : DealState.RoundEW; }

i32 ReviewCount() { return RecordedCallCount(); }

void TakeSnapshot()
{
    Snap.State.Save();
    Snap.Cards = ConvCards;
    Snap.ReviewCount = ReviewCount();
}

void RestoreSnapshot()
{
    Snap.State.Restore();
    ConvCards = Snap.Cards;
    while (ReviewCount() > Snap.ReviewCount) {
        i32 before = ReviewCount();
        RemoveLastReviewCall();
        if (ReviewCount() == before) break;
    }
}

// The calls of the turn in progress: those after the accepted ones.
CallList TurnCalls() { return CallList(AuctionCalls.begin() + static_cast<long>(SettledCalls), AuctionCalls.end()); }

// The calls the loop has accepted.
CallList SettledAuction() { return CallList(AuctionCalls.begin(), AuctionCalls.begin() + static_cast<long>(SettledCalls)); }

void SetBidSeat(i32 seat)
{
    switch (seat) {
    case 1: SetBidSeatN(); break;
    case 2: SetBidSeatE(); break;
    case 3: SetBidSeatS(); break;
    default: SetBidSeatW(); break;
    }
}

// Makes the seat pass in place of a missing or illegal call.
void GuardPass(i32 seat)
{
    SetBidSeat(seat);
    // The mark that the call just made was a double or redouble belongs to
    // the previous call: every decider clears it as its turn begins, and the
    // turn taken back put it back. Left set, the next seat's bid was booked
    // as completing that double: the contract kept the double's mark, the
    // auction's check found it inconsistent and the deal was given up.
    CallFlags[0] = false;
    PassBid();
    CountPass();
    ++CallGuardCount;
    const bool late = TurnRound < 0 || TurnRound >= kGuardRoundBuckets - 1;
    ++CallGuardByRound[late ? kGuardRoundBuckets - 1 : static_cast<std::size_t>(TurnRound)];
}

bool QuitRaised() { return QuitAuctionF || QuitDealF || Plat().Closing(); }

// Every turn ends with exactly one legal call by the seat: a turn that
// recorded none, more than one, or an illegal one is taken back and becomes
// a pass. A turn cut short by a command that ends the auction is left as it is.
void SettleTurn(i32 seat)
{
    const i32 settled = static_cast<i32>(SettledCalls);
    CallList added = TurnCalls();
    const WideChar letter = SeatToLetter(seat);
    const bool quit = QuitRaised();
    if (added.empty() && quit) return;

    bool ok = added.size() == 1 && added[0].By == letter && IsLegalCall(SettledAuction(), added[0]);
    if (!ok) {
        if (Snap.ReviewCount == settled) RestoreSnapshot();
        else while (ReviewCount() > settled) RemoveLastReviewCall();
        GuardPass(seat);
    }
    SettledCalls = AuctionCalls.size();
}

// Seat orders of a circuit by dealer.
const i32 kOrders[4][4] = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}};

} // namespace

// The call of a computer seat: its partnership's dispatcher, or the
// override a test or a tool installed.
static void ComputerCall(bool ns)
{
    DecisionScope deciding(DecisionKind::Call);
    if (ComputerCallOverride) ComputerCallOverride();
    else if (ns) RoundDispatchNS();
    else RoundDispatchEW();
}

bool SouthCallDue()
{
    const CallList settled = SettledAuction();
    if (TurnMode >= 0 || QuitAuctionF || QuitDealF || AuctionEndState(settled) != 0) return false;
    const i32 next = settled.empty() ? Auction.Dealer : LhoOf(LetterToSeat(settled.back().By));
    if (next != 3) return false;
    // A call of South's not yet accepted by the loop is this turn's call.
    const RecordedCall* last = LastRecordedCall();
    return !(last && last->By == 'S');
}

bool MakeSouthHintCall()
{
    if (!SouthCallDue()) return false;
    SetBidSeatS();
    LoadHandBySuit();
    TurnRound = DealState.RoundNS;
    {
        DecisionScope deciding(DecisionKind::Call);
        RoundDispatchNS();
    }
    HumanCallDoneF = true;
    return true;
}

void NorthBidTurn()
{
    SetBidSeatN();
    ComputerCall(true);
}

void EastBidTurn()
{
    SetBidSeatE();
    ComputerCall(false);
    HumanWaitActive = true;  // South's turn comes next
}

void WestBidTurn()
{
    AfterUserCard();
    SetBidSeatW();
    ComputerCall(false);
    SouthBidDone = false;
    DblRedblSeen = false;
}

void SouthBidTurn()
{
    SetBidSeatS();
    LoadHandBySuit();
    if (JustStartedF && !GameStarted) {
        Plat().Sleep(30);
        Plat().Sleep(20);
        GameStarted = true;
    }
    HumanWaitActive = true;
    MyEventLoop2();
    HumanWaitActive = false;
    SouthBidDone = true;
}

void RedrawContinuePrompt()
{
    ClearContinuePrompt();
    ShowContinuePrompt(false);
}

void StartCardReplay()
{
    ReplayCardsF = false;
    ReplayCards4Click();
}

void SetFinalContract()
{
    DealState.FinalContract = Auction.Contract;
    if (DealState.FinalContract.By == 'D' && Auction.DblFactor == 4 && Doubler != ' ')
        Auction.Contract.By = Doubler;  // the redoubler
    DealState.TrumpSuit = LetterToSuit(Auction.Contract.Strain);
    if (DealState.TrumpSuit < 0) DealState.TrumpSuit = 0;
}

void CloseAuction(i32 dealer)
{
    DealState.AuctionOver[dealer] = true;
    DealState.AuctionOver[LhoOf(dealer)] = false;
    SetFinalContract();
}

bool CheckAuctionEnd(i32 circuit)
{
    bool result = false;
    const int state = AuctionEndState(AuctionCalls);
    if (circuit == 1 && state == 1) {
        ShowAllPassWindow();
        ContinuePressedF = false;
        AllPassedF = true;
        result = true;
    } else if (state == 2) {
        // Ends only after three passes following the last bid, double or
        // redouble of the recorded auction, whatever the pass counters say.
        result = true;
    }

    TCallRec sideLast;
    SideLastCall(sideLast);
    const RecordedCall* node = LastRecordedCall();
    const bool haveNode = node != nullptr;
    if (haveNode && node->By == BidLetter && node->Level == 'P') return result;

    if (Prefs.FastPlayF && HintF && haveNode && node->By == 'E') {
        const WideChar l = node->Level, s = node->Strain;
        const bool callNode = l == 'P' || l == 'D' || l == 'R' ||
                              (LevelNum(l) != 0 && (s == 'c' || s == 'd' || s == 'h' || s == 'p' || s == 's' || s == 't'));
        if (callNode) {
            HintF = false;
            MyEventLoop2();
            return result;
        }
    }

    if (!QuitAuctionF && !QuitDealF && !SkipCallCheckF && Auction.Contract.By != BidLetter &&
        !(sideLast.Strain == 'b' && HasPassed())) {
        bool inconsistent = true;
        if (CallFlags[1] && !(LastDoubler == BidLetter && sideLast.By != 'D')) inconsistent = false;
        if (CallFlags[2] && !(LastDoubler == BidLetter && sideLast.By != 'Z')) inconsistent = false;
        if (inconsistent) ShowUltimatumForm();
    }
    return result;
}

void AfterEachCall(i32 dealer, i32 circuit, bool waits)
{
    bool ended = false;
    bool over = false;
    if (CheckAuctionEnd(circuit) && AllPassedF) {
        DealState.AuctionOver[dealer] = true;
        DealState.AuctionOver[LhoOf(dealer)] = false;
        over = true;
    } else if (CheckAuctionEnd(circuit) && !AllPassedF) {
        CloseAuction(dealer);
        ended = true;
        over = true;
    }
    if (ended) StartPlay();

    if (!waits) return;
    if (ReplayCardsF) {
        StartCardReplay();
    } else if (!over) {
        // Once the auction is over (and any play has run) no call is awaited.
        if (!Prefs.FastPlayF && BidLetter != 'E') MyEventLoop();
        else if ((Prefs.FastPlayF && HintF) || BidLetter == 'E') MyEventLoop2();
    }
    if (!Prefs.FastPlayF && BidLetter != 'S') RedrawContinuePrompt();
}

void RunAuction()
{
    const i32 dealer = Auction.Dealer;
    AllPassedF = false;
    SettledCalls = AuctionCalls.size();
    if (dealer >= 1 && dealer <= 4) {
        // A new deal's auction always runs: a dealer's flag left set by an
        // earlier deal (a Chicago cycle starts one seat further on) would
        // otherwise end this auction before its first call.
        DealState.AuctionOver[dealer] = false;
        i32 circuit = 1;
        while (!DealState.AuctionOver[dealer] && !QuitAuctionF && !Plat().Closing()) {
            for (i32 k = 0; k < 4; ++k) {
                if (DealState.AuctionOver[dealer] || QuitAuctionF || Plat().Closing()) break;
                const i32 seat = kOrders[dealer - 1][k];
                // With West dealing, the user's call made in the wait after
                // East's call skips South's step; the call is still booked
                // and end-tested, so no seat calls after the auction is over.
                const bool southAlreadyCalled = seat == 3 && dealer == 4 && HumanBid.By == 'S';
                const bool southCalled = seat == 3 && (HumanCallDoneF || southAlreadyCalled);
                // South's call made in the wait after East's keeps the
                // snapshot taken before that wait.
                if (!southCalled) {
                    TakeSnapshot();
                    TurnRound = PartnershipRound(seat);
                }
                switch (seat) {
                case 1: NorthBidTurn(); break;
                case 2: EastBidTurn(); break;
                case 3:
                    if (!HumanCallDoneF && !southAlreadyCalled) SouthBidTurn();
                    break;
                default: WestBidTurn(); break;
                }
                SettleTurn(seat);
                // South may call in the wait after East's call (the user, or
                // the Hint): that turn starts here. Without its own snapshot a
                // South turn taken back left its writes behind (a double or
                // redouble it had made, or the contract it had bid), and the
                // play and the score read them.
                if (seat == 2) TakeSnapshot();
                AfterEachCall(dealer, circuit, !southAlreadyCalled);
                if (seat == 3 && dealer == 3) RepaintFromBackBuffer();
            }
            circuit = 2;
        }
    }

    if (ReplayCardsF) {
        StartCardReplay();
    } else if (!ReplayBoardF) {
        BoardDealer = dealer;
        BoardHands = DealtHands;
        if (AllPassContF) {
            // The next deal start keeps the Chicago deal number and the
            // dealer for the redeal (and clears the flag).
            SetUpNewDeal();
        } else {
            Auction.Dealer = dealer >= 1 && dealer <= 4 ? LhoOf(dealer) : dealer;
        }
    }
    if (QuitAuctionF) {
        QuitDealF = true;
        QuitAuctionF = false;
    }
    NewDealF = false;
}

} // namespace kestrix
