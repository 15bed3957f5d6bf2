#include "shell/game_loop.h"

#include "core/dialogs.h"
#include "core/evaluation.h"
#include "core/resets.h"
#include "flow/auction_loop.h"
#include "flow/deck.h"
#include "flow/flow_flags.h"
#include "flow/start_play.h"
#include "platform/platform.h"
#include "scoring/chicago.h"
#include "scoring/rubber.h"
#include "scoring/score_sheet.h"
#include "shell/prefs.h"

namespace kestrix {

bool AllPassRebidF = false;
TReviewBidRec* PrevBidListHead = nullptr;

namespace {

void EnableMenus(std::initializer_list<const char*> items, bool on)
{
    for (const char* item : items) Plat().SetMenuEnabled(item, on);
}

// The deal's first drawing: North's hand face down, South's face up, the
// dealer mark and the auction panel. Drawn by the table drawing, which
// comes later; nothing is drawn yet.
void DrawNewDealTable() {}

// The vulnerability marks; the engine part sets the rubber vulnerability
// from the score (Chicago's comes with the deal number).
void DrawVulnerabilityMarks()
{
    if (!Prefs.Chicago) SetVulFromScore(true);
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
    const bool fresh = !AllPassContF && !SameDealerF && !ReplayBoardF;
    if (fresh && ChicagoState.DealNo >= 4) {
        // A new cycle of four deals starts with the seat after this deal's
        // dealer.
        i32 first = Auction.LastCaller + 1;
        if (first < 1 || first > 4) first = 1;
        Auction.Dealer = first;
        Auction.LastCaller = first;
    }
    if (!ReplayBoardF) StartChicagoDeal(fresh);
}

} // namespace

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
    // The previous board's review list and menu items.
    if (JustStartedF) {
        EnableMenus({"ReviewPreviousBoard1", "ReplayPreviousBoard1"}, false);
    } else if (!LastWasReplayF) {
        if (PrevBidListHead && PrevBidListHead != BidListHead) FreeReviewList(PrevBidListHead);
        PrevBidListHead = BidListHead;
        BidListHead = nullptr;
        EnableMenus({"ReviewPreviousBoard1", "ReplayPreviousBoard1", "PrtPrevBd"}, true);
    } else {
        if (PrevBidListHead && PrevBidListHead != BidListHead) FreeReviewList(PrevBidListHead);
        PrevBidListHead = nullptr;
        EnableMenus({"ReviewPreviousBoard1", "ReplayPreviousBoard1", "PrtPrevBd"}, false);
    }
    if (BidListHead && BidListHead != PrevBidListHead) FreeReviewList(BidListHead);
    BidListHead = NewCallNode();
    BidListCount = 1;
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

    HumanCallDoneF = false;
    ChooseDealer();
    StartChicagoPart();
    LoadWallpaper();

    if (!ReplayBoardF && !SameDealerF) {
        FillDeck();
        for (int i = 0; i < 21; ++i) ShuffleDeck();
    } else if (ReplayBoardF) {
        SameDealerF = true;
    }
    ResetPerDealState();
    ResetAuctionState();
    DealDeck();
    SortHands();

    DrawNewDealTable();
    BuildPointTable();
    if (AllPassRebidF || SameDealerF) DealState.AuctionOver.fill(false);
    DrawVulnerabilityMarks();
    SkipCallCheckF = false;
    SameDealerF = false;
    AllPassRebidF = false;
    AllPassContF = false;  // the redeal after all passed has taken its dealer and deal number
    Plat().SetCursorShape(CursorShape::Arrow);
    if (!ReplayBoardF) PrevBoardHands = BoardHands;
}

void RunGameLoop()
{
    ResetRunState();
    RepaintFromBackBuffer();
    while (!ExitProgramF && !Plat().Closing()) {
        QuitDealF = false;
        QuitAuctionF = false;
        StartGame();
        RunAuction();
    }
}

void MyEventLoop()
{
    if (QuitAuctionF) return;
    RepaintFromBackBuffer();
    if (Prefs.FastPlayF) return;
    Plat().WaitLoop(WaitKind::Continue, [] {
        if (QuitDealF || QuitAuctionF || HintF || RebidRequest || ReplayCardsF || QuitPendingF || Plat().Closing())
            return true;
        InputEvent ev;
        while (Plat().TakeInput(ev)) {
            if (ev.Type == InputEvent::Kind::ButtonUp) return true;
            if (ev.Type == InputEvent::Kind::KeyUp && ev.Key == vk::Return) return true;
        }
        return false;
    });
}

void ReplayCards4Click()
{
    // The play runs again from the opening lead.
    StartPlay();
}

} // namespace kestrix
