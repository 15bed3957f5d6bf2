// South's bidding wait on the headless platform: typed and clicked calls,
// an incomplete call, the exit window cancelled, and New Hand.
#include <gtest/gtest.h>

#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "scoring/score_pass.h"
#include "flow/game_loop.h"
#include "core/prefs.h"
#include "ui/bidding_box.h"
#include "ui/user_call_state.h"
#include "core/auction_record.h"

using namespace kestrix;

namespace {

// The first deal of a run: South deals and is to call.
HeadlessPlatform& FirstDeal()
{
    HeadlessPlatform& hp = UseHeadlessPlatform(7, 1024, 768);
    Prefs = TPrefsRec{};
    ExitProgramF = false;
    ResetRunState();
    StartGame();
    return hp;
}

const RecordedCall* Last() { return LastRecordedCall(); }

} // namespace

TEST(BiddingWait, TypedBidIsRecordedAsSouthsCall)
{
    HeadlessPlatform& hp = FirstDeal();
    ASSERT_EQ(Auction.Dealer, 3);
    hp.QueueKey('2');
    hp.QueueKey('H');  // quick bidding completes the call with its strain
    MyEventLoop2();
    EXPECT_TRUE(HumanCallDoneF);
    EXPECT_EQ(Auction.Contract, (TCallRec{'2', 'h', 'S'}));
    ASSERT_NE(Last(), nullptr);
    EXPECT_EQ(Last()->By, 'S');
    EXPECT_EQ(Last()->Level, '2');
    EXPECT_EQ(Last()->Strain, 'h');
    EXPECT_EQ(DealState.RoundNS, 1);
}

// The alert box's OK leaves the mark that drops the next stray input; a P
// typed on the table after it is still South's pass (before, it passed
// only once the table had been clicked).
TEST(BiddingWait, APTypedAfterTheAlertBoxPasses)
{
    HeadlessPlatform& hp = FirstDeal();
    IgnoreNextInput = true;
    hp.QueueKey('P');
    MyEventLoop2();
    EXPECT_TRUE(HumanCallDoneF);
    ASSERT_NE(Last(), nullptr);
    EXPECT_EQ(Last()->By, 'S');
    EXPECT_EQ(Last()->Level, 'P');
}

TEST(BiddingWait, IncompleteCallIsRefusedThenAPassByTheBoxStands)
{
    HeadlessPlatform& hp = FirstDeal();
    Prefs.QuickBidF = 0;
    hp.QueueKey('3');
    hp.QueueKey(vk::Return);  // a level alone: the wrong-entry signal, nothing recorded
    hp.QueueClick((PassCell.Left + PassCell.Right) / 2, (PassCell.Top + PassCell.Bottom) / 2);
    hp.QueueKey(vk::Return);
    MyEventLoop2();
    EXPECT_TRUE(HumanCallDoneF);
    EXPECT_GE(hp.sleptMs, 4000);  // the wrong-entry line flashed
    ASSERT_NE(Last(), nullptr);
    EXPECT_EQ(Last()->By, 'S');
    EXPECT_EQ(Last()->Level, 'P');
    EXPECT_EQ(RecordedCallCount(), 1);  // one call only
    EXPECT_TRUE(DealState.HumanPassF);
}

TEST(BiddingWait, EscapeAsksToLeaveAndCancelGoesOn)
{
    HeadlessPlatform& hp = FirstDeal();
    hp.QueueChoice("RubberWin2", 2);  // Cancel
    hp.QueueKey(vk::Escape);
    hp.QueueKey('1');
    hp.QueueKey('T');
    MyEventLoop2();
    EXPECT_EQ(hp.CountShown("choice", "RubberWin2"), 1);
    EXPECT_FALSE(ExitProgramF);
    EXPECT_EQ(Auction.Contract, (TCallRec{'1', 't', 'S'}));
}

TEST(BiddingWait, NewHandDuringTheWaitRecordsNothing)
{
    HeadlessPlatform& hp = FirstDeal();
    hp.QueueKey('4');
    hp.SetWaitHook([](WaitKind) { SetUpNewDeal(); });
    MyEventLoop2();
    EXPECT_TRUE(QuitAuctionF);
    EXPECT_FALSE(HumanCallDoneF);
    EXPECT_EQ(RecordedCallCount(), 0);
}

TEST(BiddingWait, AnOpenScoreWindowIsAskedToRepaintWhenTheWaitBlocks)
{
    static int invalidated = 0;
    static bool shown = false;
    ScoreSheetHooks.ScoreWindowShown = [] { return shown; };
    ScoreSheetHooks.InvalidateScoreWindow = [] { ++invalidated; };
    for (bool open : {false, true}) {
        HeadlessPlatform& hp = FirstDeal();
        shown = open;
        invalidated = 0;
        // All alerts stopped: the score window's repaint after the alert
        // box, as the turn begins and ends, stays out of the count.
        Prefs.HaltConvAlertF = 1;
        // The user passes while the wait blocks.
        hp.SetWaitHook([&hp](WaitKind) { hp.QueueKey('P'); });
        MyEventLoop2();
        EXPECT_TRUE(HumanCallDoneF);
        EXPECT_EQ(invalidated, open ? 1 : 0);
    }
}
