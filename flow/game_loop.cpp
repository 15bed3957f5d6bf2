#include "flow/game_loop.h"
#include "ui/back_buffer.h"

#include <string>

#include "core/conventions.h"
#include "core/dialogs.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "core/session_defaults.h"
#include "flow/auction_loop.h"
#include "flow/deck.h"
#include "flow/flow_flags.h"
#include "flow/resets.h"
#include "flow/start_play.h"
#include "flow/user_call_process.h"
#include "platform/platform.h"
#include "scoring/chicago.h"
#include "scoring/rubber.h"
#include "ui/auction_panel.h"
#include "ui/bidding_box.h"
#include "ui/dealt_hand.h"
#include "ui/play_drawing.h"
#include "ui/prompts.h"
#include "ui/prompts.h"
#include "ui/seat_labels.h"
#include "ui/table_layout.h"
#include "ui/user_call_state.h"

namespace kestrix {

bool AllPassRebidF = false;

namespace {
StoredOptionsReader gReadStoredOptions = nullptr;
} // namespace

void SetStoredOptionsReader(StoredOptionsReader reader) { gReadStoredOptions = reader; }

namespace {

void EnableMenus(std::initializer_list<const char*> items, bool on)
{
    for (const char* item : items) Plat().SetMenuEnabled(item, on);
}

// The deal's first drawing: North's hand face down, South's face up, the
// dealer mark and the auction panel.
void DrawNewDealTable()
{
    // A hand view still up from the last deal (ended by a command, not a
    // click) must not raise North's row.
    HandsShown = false;
    EvalSeat = 1;
    DrawDealtHand(0);
    EvalSeat = 3;
    NormalHandView = true;
    DrawDealtHand(1);
    DrawCompass(1);
    DrawAuctionPanel();
}

// The vulnerability marks; the engine part sets the rubber vulnerability
// from the score (Chicago's comes with the deal number).
void DrawVulnerabilityMarks()
{
    if (!Prefs.Chicago) SetVulFromScore(true);
    DrawVulnerability(true);
}

void ChooseDealer()
{
    if (JustStartedF && !ReplayBoardF) {
        Auction.Dealer = 3;
        if (Prefs.Chicago) ChicagoState.FirstDealer = 3;
    } else if (SameDealerF && ReplayBoardF) {
        // the replayed board keeps its dealer
    } else if (SameDealerF) {
        Auction.Dealer = Auction.Dealer <= 1 ? 4 : Auction.Dealer - 1;
    } else if (AllPassRebidF || AllPassContF || ReplayBoardF) {
        // unchanged
    } else if (Auction.Dealer > 4 || Auction.Dealer < 1) {
        Auction.Dealer = 1;
    }
    Auction.LastCaller = Auction.Dealer;
}

void StartChicagoPart()
{
    if (!Prefs.Chicago) return;
    // The dealer simply goes on round the table into a new cycle; the deal
    // number and the vulnerability come from the Chicago tally.
    const bool fresh = !AllPassContF && !SameDealerF && !ReplayBoardF;
    if (!ReplayBoardF) StartChicagoDeal(fresh);
}

} // namespace

namespace {

// The box of South's points by layout: its black frame.
Rect SouthPointsFrame()
{
    static const Rect frame[3] = {{11, 237, 43, 266}, {26, 360, 70, 400}, {40, 504, 90, 552}};
    return frame[static_cast<int>(LayoutBand())];
}

} // namespace

void DrawSouthPoints()
{
    Canvas& c = Plat().BackBuffer();
    const int b = static_cast<int>(LayoutBand());
    static const Rect fill[3] = {{13, 239, 41, 264}, {30, 364, 66, 396}, {46, 510, 84, 546}};
    static const int size[3] = {16, 20, 24};
    static const int oneX[3] = {22, 40, 58}, twoX[3] = {14, 33, 49}, y[3] = {240, 364, 510};
    c.SetBrushPattern("");
    c.SetBrushColor(0x000000);
    c.FillRect(SouthPointsFrame());
    c.SetBrushColor(0xC0C0C0);
    c.FillRect(fill[b]);
    const int hcp = PointsOf(PointKind::HCP, kSouth);
    FontSpec f;
    f.Face = "Arial";
    f.Size = size[b];
    f.Bold = true;
    f.Colour = 0xFF0000;
    c.SetFont(f);
    c.TextOut(hcp < 10 ? oneX[b] : twoX[b], y[b], std::to_string(hcp));
}

void EraseSouthPoints()
{
    const Rect r = SouthPointsFrame();
    EraseRectWithWallpaper(Rect{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1});
}

void ResetRunState()
{
    FlipPositionsF = false;
    ReverseHandsMode = 0;
    InputErrCount = 0;
    JustStartedF = true;
    SameDealerF = false;
    NewDealF = false;
    QuitAuctionF = false;
    QuitDealF = false;
    HonoursBonusF = false;
    ReplayBoardF = false;
    HintF = false;
    ResetRubberScore();
    AboveLineNS = NewNSBonusList();
    AboveLineEW = NewEWBonusList();
    ChicagoState.DealNo = 0;
    ChicagoState.PartScoreNS = 0;
    ChicagoState.PartScoreEW = 0;
    PrefsDirty = 0;
}

void StartGame()
{
    // The previous board's auction and menu items.
    if (JustStartedF) {
        EnableMenus({"ReviewPreviousBoard1", "ReplayPreviousBoard1"}, false);
    } else if (!LastWasReplayF) {
        EnableMenus({"ReviewPreviousBoard1", "ReplayPreviousBoard1", "PrtPrevBd"}, true);
    } else {
        EnableMenus({"ReviewPreviousBoard1", "ReplayPreviousBoard1", "PrtPrevBd"}, false);
    }
    StartAuctionRecord(!JustStartedF && !LastWasReplayF);
    NotifyReviewChanged();

    ClearPlayedCards();
    ClearCurrentTrick();
    ResetDoubleState();

    EnableMenus({"Sound7", "RebidHand4", "NewGame3", "OpponentsHands3", "PartnersHand3", "ReplaySavedHand3", "File1"},
                true);
    EnableMenus({"Edit1", "CurrentNSHand3", "LastTrick3", "CurrentEWHand3", "ReplayCards4", "Claim4", "Hint6",
                 "LeadCd"},
                false);
    if (!ReplayBoardF) EnableMenus({"Score1"}, true);
    // A replayed board is not scored: its score is not shown either.
    Plat().SetMenuEnabled("CurrentScore6", !ReplayBoardF);

    HumanCallDoneF = false;
    ChooseDealer();
    if (SameDealerF && gReadStoredOptions) gReadStoredOptions(false);  // a rebid or replay reads them again
    StartChicagoPart();
    LoadWallpaper();

    if (!ReplayBoardF && !SameDealerF) {
        FillDeck();
        ShuffleDeck(kShufflesPerDeal);
    } else if (ReplayBoardF) {
        SameDealerF = true;
    }
    ResetPerDealState();
    StartDealConventions();
    ResetAuctionState();
    DealDeck();
    SortHands();

    DrawNewDealTable();
    BuildPointTable();
    if (AllPassRebidF || SameDealerF) DealState.AuctionOver.fill(false);
    DrawVulnerabilityMarks();
    // The mark of a rubber just begun lasts until the next deal starts: left
    // set, every wait for South's call would leave at once, unanswered.
    NewRubberF = false;
    SkipCallCheckF = false;
    // The rubber that ended last deal has its new sheet now; left raised, the
    // flag would end every one of South's bidding waits before South called.
    NewRubberF = false;
    SameDealerF = false;
    AllPassRebidF = false;
    AllPassContF = false;  // the redeal after all passed has taken its dealer and deal number
    if (Prefs.VisualBd) PaintBiddingBox();
    if (Prefs.ShowHCP) DrawSouthPoints();
    Plat().SetCursorShape(CursorShape::Arrow);
    if (!ReplayBoardF) PrevBoardHands = BoardHands;
}

void RunGameLoop()
{
    ResetRunState();
    IgnoreNextInput = false;
    HandsMenuUsed = false;
    InitSessionDefaults();
    RepaintFromBackBuffer();
    if (gReadStoredOptions) gReadStoredOptions(true);
    while (!ExitProgramF && !Plat().Closing()) {
        QuitDealF = false;
        QuitAuctionF = false;
        StartGame();
        RunAuction();
    }
}

void ReplayCards4Click()
{
    // The play runs again from the opening lead, inside this call; the
    // auction of the deal stands.
    Plat().SetCursorShape(CursorShape::Wait);
    EnableMenus({"File1", "Score1", "Exit1", "OpponentsHands3", "PartnersHand3", "RebidHand4", "ReplaySavedHand3",
                 "RulesStuff1"},
                true);
    EnableMenus({"Edit1", "LastTrick3"}, false);
    if (ReplayBoardF) Plat().SetMenuEnabled("CurrentScore6", false);
    ResetPlayForReplay();
    LoadWallpaper();
    ReplayCardsF = true;
    if (Auction.DeclarerSeat == 1) TurnMode = 5;
    Plat().WakeWaitLoop();
    StartPlay();
    if (NewRubberF || ContinuePressedF || !NewDealF) {
        SameDealerF = false;
        SkipCallCheckF = true;
    }
}

} // namespace kestrix
