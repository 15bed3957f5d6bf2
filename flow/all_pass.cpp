// The all-pass window and the new-deal set-up.
#include "core/dialogs.h"
#include "core/dialogs.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "flow/auction_loop.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "flow/resets.h"
#include "platform/platform.h"
#include "play/predicates/played_cards.h"
#include "ui/back_buffer.h"
#include "ui/user_call_state.h"

namespace kestrix {

namespace {

// After a replayed board the running rubber comes back: a fresh table and
// a new rubber score.
void RestoreRunningRubber()
{
    LoadWallpaper();
    ResetRubberScore();
    ClearSignalCards();
    ClearCurrentTrick();
    ResetDoubleState();
    AboveLineNS = NewNSBonusList();
    AboveLineEW = NewEWBonusList();
}

} // namespace

void ShowAllPassWindow()
{
    // The table as it stands first: the last pass is drawn on the back
    // buffer only, and the bidding box's cell pressed for it is still lit.
    Plat().RepaintFromBackBuffer();
    ChoiceDialog dlg;
    dlg.Id = "AllPass";
    dlg.Caption = "All Have Passed";
    dlg.Text = "  All positions have PASSED.  If you wish to proceed with a new game, please click on Continue.";
    // Continue is the window's default button.
    dlg.Buttons = {"Continue", "Rebid", "Quit"};
    dlg.Borderless = true;
    switch (Plat().ShowChoice(dlg)) {
    case 1: AllPassRebidButClick(); break;
    case 2: AllPassQuitButClick(); break;
    default: AllPassContButClick(); break;
    }
}

void AllPassRebidButClick()
{
    JustStartedF = false;
    RebidRequest = true;
    SameDealerF = true;
    QuitAuctionF = true;
    QuitDealF = true;
    // A passed-out deal scored nothing: taking "the last hand's score" back
    // here would erase the previous deal's score, so nothing is taken back.
    CurSuit = 0;
    ++RebidCount;
    AllPassRebidF = true;
    HintF = false;
}

void AllPassQuitButClick()
{
    // Cancel in the exit window ends the auction like Continue, without
    // Continue's flags: the next deal has the next dealer.
    ShowExitWindow();
}

void AllPassContButClick()
{
    if (ReplayBoardF) RestoreRunningRubber();
    CurSuit = 0;
    CurCardIdx = 1;
    IgnoreNextInput = true;
    ContinuePressedF = true;
    HintF = false;
    HonoursBonusF = false;
    SkipCallCheckF = true;
    LastWasReplayF = ReplayBoardF;
    ReplayBoardF = false;
    SameDealerF = false;
    if (RebidCount > 0) RebidCount = 0;
    QuitDealF = true;
    JustStartedF = false;
    QuitAuctionF = true;
    if (Prefs.Chicago) AllPassContF = true;
}

void SetUpNewDeal()
{
    HumanCallDoneF = false;
    if (ReplayBoardF) {
        RestoreRunningRubber();
        ClearPointsShown();
    }
    DealState.AuctionOver.fill(false);
    RebidCount = 0;
    LastWasReplayF = ReplayBoardF;
    ReplayBoardF = false;
    SameDealerF = false;
    SkipCallCheckF = true;
    QuitDealF = true;
    HonoursBonusF = false;
    JustStartedF = false;
    QuitAuctionF = true;
}

} // namespace kestrix
