#include "flow/end_of_hand.h"
#include "ui/back_buffer.h"
#include "ui/score_sheet_paint.h"

#include "core/auction_tests.h"
#include "core/cursor_scope.h"
#include "core/dialogs.h"
#include "core/dialogs.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "core/seats.h"
#include "flow/auction_loop.h"
#include "flow/flow_flags.h"
#include "flow/resets.h"
#include "flow/trick_loop.h"
#include "platform/platform.h"
#include "play/predicates/played_cards.h"
#include "scoring/chicago.h"
#include "scoring/rubber.h"
#include "scoring/score_pass.h"
#include "ui/play_markers.h"
#include "ui/user_call_state.h"

namespace kestrix {

bool HandWonByNSF = false;
bool BoardVulNS = false, BoardVulEW = false;
i32 RubberPointsNS = 0, RubberPointsEW = 0;


i32 LastDealScoreSide = 0, LastDealScorePoints = 0;

// Each side's points on the sheet: above the line and its three game rows.
static void SheetTotals(i32& ns, i32& ew)
{
    ns = AboveLineTotals[0] + RowTotal(1) + RowTotal(2) + RowTotal(3);
    ew = AboveLineTotals[1] + RowTotal(4) + RowTotal(5) + RowTotal(6);
}

static i32 GamesOf(i32 side)
{
    i32 base = side == 1 ? 1 : 4, n = 0;
    for (i32 r = base; r < base + 3; ++r)
        if (RowTotal(r) >= 100) ++n;
    return n;
}

static i32 HonoursNS = 0, HonoursEW = 0;

// ---- The dealt hands put back ----

void CopyBidHandToHands()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 13; ++k) Hands[CurSeat][s][k] = BidHand[s][k];
}

void CopyBidHandToTableCards()
{
    i32 row = CurSeat == 1 ? 1 : CurSeat == 3 ? 2 : 0;
    if (row == 0) return;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 13; ++k) TableCards[row][s][k] = BidHand[s][k];
}

void RestoreDealtHand(i32 seat)
{
    if (seat < 1 || seat > 4) return;
    SetBidSeatBySeat(seat);
    LoadHandBySuit();
    CountSuitLengths();
    CurSeat = seat;
    CopyBidHandToHands();
    if (seat == 1 || seat == 3) CopyBidHandToTableCards();
    CountBidSeatSuits();
}

void RestoreNorthHand() { RestoreDealtHand(1); }
void RestoreEastHand() { RestoreDealtHand(2); }
void RestoreSouthHand() { RestoreDealtHand(3); }
void RestoreWestHand() { RestoreDealtHand(4); }

// ---- Honours ----

static i32 DealtTrumpAt(i32 seat, i32 k)
{
    RestoreDealtHand(seat);
    CurSuit = DealState.TrumpSuit;
    return BidHand[CurSuit][k].Rank;
}

bool HasFiveTrumpHonours(i32 seat)
{
    if (DealState.TrumpSuit < 1 || DealState.TrumpSuit > 4) return false;
    return DealtTrumpAt(seat, 5) == 9;
}

bool HasFourTrumpHonours(i32 seat)
{
    if (DealState.TrumpSuit < 1 || DealState.TrumpSuit > 4) return false;
    return DealtTrumpAt(seat, 4) >= 9;
}

bool HasFourAces(i32 seat)
{
    RestoreDealtHand(seat);
    for (i32 s = 1; s <= 4; ++s)
        if (BidHand[s][1].Rank != kAce) return false;
    return true;
}

void ScoreHonours()
{
    HonoursScoredF = false;
    const i32 declarer = Auction.DeclarerSeat;
    for (i32 seat = 1; seat <= 4; ++seat) {
        i32 values[2] = {0, 0};
        if (HasFiveTrumpHonours(seat)) values[0] = 150;
        else if (HasFourTrumpHonours(seat)) values[0] = 100;
        if (!SuitContract && HasFourAces(seat)) values[1] = 150;
        // Make sure every hand is back even when no test restored it.
        RestoreDealtHand(seat);
        bool declaringSide = declarer >= 1 && declarer <= 4 && SideOf(seat) == SideOf(declarer);
        for (i32 v : values) {
            if (v == 0 || !declaringSide) continue;
            i32 count = 0;
            EnterSideBonus(SideOf(seat) == 0 ? 1 : 2, v, count);
            (SideOf(seat) == 0 ? HonoursNS : HonoursEW) += v;
            HonoursScoredF = true;
        }
    }
}

// ---- The end of the hand ----

void EndOfHand()
{
    AllTricks.Tricks[13] = CurrentTrick;
    // The winner of the last trick from its four cards.
    if (CurrentTrick[1].Rank != 0) WinningCard = TrickWinnerCard();
    AllTricks.Winner[13] = WinningCard.Seat;
    i32 ns0 = 0, ew0 = 0;
    SheetTotals(ns0, ew0);
    const bool rubberOverBefore = IsRubberOver();
    HonoursNS = HonoursEW = 0;
    ScoreHonours();
    if (TurnMode >= 0 && CurrentTrick[1].Rank != 0) GatherTrick();
    LoadWallpaper();
    RepaintFromBackBuffer();
    WideChar winner = ScoringSideLetter();
    ScoreSide = winner == 'N' ? 1 : 2;
    BidSeat = ScoreSide;
    ComputeTrickScore();
    if (!ReplayBoardF && TurnMode >= 0) Plat().Sleep(120);
    ScoreChangedF = true;
    UpdateScoreSheet();
    {
        i32 ns1 = 0, ew1 = 0;
        SheetTotals(ns1, ew1);
        i32 pts = ScoreSide == 1 ? ns1 - ns0 - HonoursNS : ew1 - ew0 - HonoursEW;
        if (!Prefs.Chicago && !rubberOverBefore && IsRubberOver()) {
            i32 winner = GamesOf(1) >= 2 ? 1 : 2;
            if (winner == ScoreSide) pts -= (GamesOf(1) >= 1 && GamesOf(2) >= 1) ? 500 : 700;
        }
        LastDealScoreSide = ScoreSide;
        LastDealScorePoints = pts;
    }
    if (ReplayBoardF && TurnMode >= 0) RepaintFromBackBuffer();
    HandWonByNSF = ScoreSide == 1;
    if (!IsRubberOver() && (Prefs.Chicago || !RubberDoneF)) {
        BoardVulEW = Auction.VulEW;
        BoardVulNS = Auction.VulNS;
        SetVulFromScore(false);
        ShowHandResultWindow();
        ScoreChangedF = false;
        return;
    }
    if (IsRubberOver()) ShowRubberResultWindow();
    ScoreChangedF = false;
}

// ---- The result windows ----

void HandResultTexts(std::string& main, std::string& second)
{
    i32 r1 = RowTotal(1), r2 = RowTotal(2), r3 = RowTotal(3), r4 = RowTotal(4), r5 = RowTotal(5), r6 = RowTotal(6);
    if (HandWonByNSF && ContractDefeatedF && ScoreSide == 1) {
        main = "WE have defended well.";
        second = "Congratulations!!";
    } else if (!HandWonByNSF && ContractDefeatedF && ScoreSide == 2) {
        main = "   THEY have defended well and beat us!";
        second = "Too bad!!";
    } else if (HandWonByNSF && ((r1 >= 100 && r2 == 0 && r3 == 0) || (r2 >= 100 && r1 < 100 && r3 == 0))) {
        main = "   WE have won our first game.";
        second = "Nice playing partner!";
    } else if (HandWonByNSF) {
        main = "WE have won.";
        second = "Congratulations!!";
    } else if ((r4 >= 100 && r5 == 0 && r6 == 0) || (r5 >= 100 && r4 < 100 && r6 == 0)) {
        main = "   THEY have won their first game.";
        second = "Too bad!!";
    } else {
        main = "Uh-oh! THEY have won.";
        second = "Too bad!!";
    }
}

static void PerRubberReset()
{
    LoadWallpaper();
    ResetRubberScore();
    FirstPlays = {};
    ClearCurrentTrick();
    ResetDoubleState();
    AboveLineNS = NewNSBonusList();
    AboveLineEW = NewEWBonusList();
}

static void RebidSetUp(bool ignoreNextInput)
{
    JustStartedF = false;
    if (RebidCount == 0) UndoHandScore();
    CurSuit = 0;
    ++RebidCount;
    SameDealerF = true;
    if (ignoreNextInput) IgnoreNextInput = true;
}

static void EndDealFlags()
{
    SkipCallCheckF = true;
    LastWasReplayF = ReplayBoardF;
    ReplayBoardF = false;
    SameDealerF = false;
    QuitDealF = true;
    JustStartedF = false;
    QuitAuctionF = true;
    EndDialogPending = false;
}

static const std::vector<std::string> kResultButtons = {"Continue", "ReBid", "Exit", "RePlay  Cards"};

// The result windows' disabled buttons: RePlay Cards when there is no play
// to replay.
static std::vector<int> ReplayButtonOff(bool off) { return off ? std::vector<int>{3} : std::vector<int>{}; }

static std::string SlamLine(bool rubberWindow)
{
    WideChar l = Auction.Contract.Level;
    if (l == '6') return rubberWindow ? "   - and it's a Small Slam!" : "- and it's a small Slam!";
    if (l == '7') return rubberWindow ? "   - and it's a Grand Slam!!" : "- and it's a Grand Slam!";
    return "";
}

void ShowHandResultWindow()
{
    std::string main, second;
    HandResultTexts(main, second);
    std::string text = main + "\n" + second;
    bool nsDeclared = DummyLetter == 'N' || DummyLetter == 'S';
    if (HandWonByNSF && nsDeclared && !SlamLine(false).empty()) {
        // Appended in two steps: GCC 12 at -O3 reports a false overlap
        // (-Wrestrict) for "\n" + a string.
        text += '\n';
        text += SlamLine(false);
        if (Prefs.SoundF) Plat().PlaySoundFile("AlRight.WAV");
    }
    if (HonoursScoredF) text += "\n* Honors have been scored. *";
    bool replayOff = TurnMode < 0 || ClaimedF;
    // The window leaves the score sheet's figures in view.
    // Borderless, as the end-of-rubber window: no window boxes.
    int answer = Plat().ShowChoice(
        {"HandResult", "", text, kResultButtons, ReplayButtonOff(replayOff), ScoreSheetArea(), true});
    if (answer == 3 && replayOff) answer = 0;
    switch (answer) {
    case 1:
        RebidRequest = true;
        HumanCallDoneF = false;
        RebidSetUp(true);
        break;
    case 2:
        ShowExitWindow();
        break;
    case 3:
        ReplayCardsF = true;
        RebidSetUp(true);
        break;
    default:
        if (ReplayBoardF) PerRubberReset();
        CurSuit = 0;
        CurCardIdx = 1;
        ContinuePressedF = true;
        if (RebidCount > 0) RebidCount = 0;
        EndDealFlags();
        HumanBid = TCallRec{' ', ' ', ' '};
        break;
    }
}

static void CountRubber()
{
    if (RubberPointsNS > RubberPointsEW) {
        ++CurrWeWins;
        ++Prefs.CummulativeNSwins;
    } else if (RubberPointsEW > RubberPointsNS) {
        ++CurrTheyWins;
        ++Prefs.CummulativeWEwins;
    }
}

void ShowRubberResultWindow()
{
    {
        CursorScope keep(BidSeat);
        BidSeat = 1;
        RubberPointsNS = SideBonusTotal() + RowTotal(1) + RowTotal(2) + RowTotal(3);
        BidSeat = 2;
        RubberPointsEW = SideBonusTotal() + RowTotal(4) + RowTotal(5) + RowTotal(6);
    }
    std::string text;
    if (RubberPointsNS > RubberPointsEW) {
        if (Prefs.SoundF) Plat().PlaySoundFile("WinS.WAV");
        text = "WE have won the rubber. Congratulations!";
    } else if (RubberPointsEW > RubberPointsNS) {
        if (Prefs.SoundF) Plat().PlaySoundFile("EndGameSLose.WAV");
        text = "THEY have won the rubber.       We'll do better next rubber!";
    } else {
        text = "Would ya' believe!  It's a TIE!!  Nobody wins.  Now that's as close as it can get.  Let's play again?";
    }
    std::string slam = SlamLine(true);
    if (!slam.empty()) {
        text += "\n" + slam;
        if (HonoursScoredF) text += "\n** Honors have been scored. **";
    }
    // After a claim there is no play to replay: the button is greyed out
    // (it used to look enabled and, pressed, went on as Continue, which at
    // the end of a rubber deals a new one).
    bool replayOff = TurnMode < 0 || ClaimedF;
    int answer =
        Plat().ShowChoice({"RubberResult", "", text, kResultButtons, ReplayButtonOff(replayOff), ScoreSheetArea(),
                           true});
    if (answer == 3 && replayOff) answer = 0;
    switch (answer) {
    case 1:
        RebidRequest = true;
        HumanCallDoneF = false;
        if (Prefs.Chicago) {
            --ChicagoState.DealNo;
            ChicagoState.FirstDealer = Auction.LastCaller;
        }
        RebidSetUp(false);
        break;
    case 2:
        CountRubber();
        ShowExitWindow();
        break;
    case 3:
        ReplayCardsF = true;
        RebidSetUp(false);
        break;
    default:
        CountRubber();
        RebidCount = 0;
        PerRubberReset();
        ScoreListCounts = {};
        EndDealFlags();
        NewRubberF = true;
        break;
    }
}

} // namespace kestrix
