// The waits' keyboard shortcuts on the headless platform: a Ctrl pressed
// alone makes the next letter a shortcut, the function keys and their
// menu items, wrong Ctrl keys in the play and the cursor warning, and Alt+D
// making the user's double in a real auction.
#include <gtest/gtest.h>

#include <string>

#include "core/auction_record.h"
#include "core/deal_flags.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/play_wait.h"
#include "platform/headless/headless_platform.h"
#include "shell/shortcut_keys.h"
#include "tests/support/play_checks.h"
#include "ui/trick_review.h"
#include "ui/user_call_state.h"

using namespace kestrix;

namespace {

HeadlessPlatform& Fresh()
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    Prefs = TPrefsRec{};
    CtrlKeyDown = AltKeyDown = false;
    InputErrCount = 0;
    HandsMenuUsed = false;
    return hp;
}

} // namespace

TEST(ShortcutKeys, CtrlAloneMakesTheNextLetterAShortcutThatNeverReachesTheCall)
{
    HeadlessPlatform& hp = Fresh();
    TurnMode = -1;
    EXPECT_FALSE(HandleShortcutKey('S', false, false));  // a typed spade
    EXPECT_FALSE(HandleShortcutKey(kCtrlAloneKey, false, false));
    EXPECT_TRUE(CtrlKeyDown);
    const int beeps = hp.beeps;
    DummyLetter = ' ';
    CurSeat = kSouth;
    EXPECT_TRUE(HandleShortcutKey('S', false, false));  // Current N&S Hand
    EXPECT_TRUE(HandsMenuUsed);
    EXPECT_EQ(hp.beeps, beeps + 1);  // nothing played yet: refused
    EXPECT_FALSE(CtrlKeyDown);
    EXPECT_FALSE(HandleShortcutKey('S', false, false));
    // A chord's letter without a command is no typed call either.
    EXPECT_TRUE(HandleShortcutKey('G', true, false));
}

TEST(ShortcutKeys, FunctionKeysFollowTheirMenuItems)
{
    HeadlessPlatform& hp = Fresh();
    AllTricks = TAllTricks{};
    EXPECT_TRUE(HandleShortcutKey(vk::F1, false, false));
    EXPECT_TRUE(TrickReviewShown());
    EXPECT_TRUE(HandleShortcutKey(vk::F1, false, false));  // F1 again closes it
    EXPECT_FALSE(TrickReviewShown());
    // F4 with Print Previous Board greyed out does nothing.
    hp.SetMenuEnabled("PrtPrevBd", false);
    PrevAuctionCalls.clear();
    const int beeps = hp.beeps;
    EXPECT_FALSE(HandleShortcutKey(vk::F1 + 3, false, false));
    EXPECT_EQ(hp.beeps, beeps);
    hp.SetMenuEnabled("PrtPrevBd", true);
    EXPECT_TRUE(HandleShortcutKey(vk::F1 + 3, false, false));
    EXPECT_EQ(hp.beeps, beeps + 1);  // no previous board
    // Ctrl+K before any bid beeps.
    Auction.Contract = TCallRec{' ', ' ', ' '};
    EXPECT_TRUE(HandleShortcutKey('K', true, false));
    EXPECT_EQ(hp.beeps, beeps + 2);
}

TEST(ShortcutKeys, WrongCtrlKeysInThePlayBringTheCursorWarningForTheSeatToAct)
{
    HeadlessPlatform& hp = Fresh();
    Prefs.CursorAlertF = 1;
    TurnMode = 0;
    BidSeat = kSouth;
    BidLetter = 'S';
    DummyLetter = 'E';  // East-West declare: South defends
    for (int i = 1; i <= 3; ++i) {
        HandleShortcutKey('G', true, false);
        EXPECT_EQ(InputErrCount, i);
    }
    const int messages = hp.CountShown("message");
    HandleShortcutKey('G', true, false);
    EXPECT_EQ(hp.CountShown("message"), messages + 1);
    EXPECT_EQ(hp.shown.back().Text,
              "Hi Computer Buddy, Would ya' be more careful in placing the cursor! Please change your cursor postion "
              "to the SOUTH hand and choose a card.");
    EXPECT_EQ(InputErrCount, 0);
    // The user's own turn as declarer without fast play: no wrong input.
    Prefs.FastPlayF = 0;
    DummyLetter = 'N';
    HandleShortcutKey('G', true, false);
    EXPECT_EQ(InputErrCount, 0);
}

TEST(ShortcutKeys, AltDMakesTheUsersDoubleInTheAuction)
{
    test::PrepareHeadlessRun(17);
    auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
    bool doubled = false;
    hp.SetWaitHook([&](WaitKind kind) {
        if (kind == WaitKind::Call && !doubled && !HumanCallDoneF) {
            TCallRec opp;
            OppLastCall(opp);
            const WideChar by = Auction.Contract.By;
            const RecordedCall* last = LastRecordedCall();
            if (opp.Level >= '1' && opp.Level <= '4' && by != 'N' && by != 'S' && by != 'D' && by != 'Z' && last &&
                last->By == 'E') {
                doubled = true;
                EXPECT_TRUE(HandleShortcutKey('D', false, true));
                return;
            }
        }
        AutoWaitHook(kind);
    });
    for (int board = 1; board <= 40 && !doubled; ++board) RunOneDeal(board);
    ASSERT_TRUE(doubled) << "no auction gave South an opponent's bid to double";
    bool found = false;
    for (const RecordedCall& c : AuctionCalls)
        if (c.By == 'S' && c.Level == 'D') found = true;
    EXPECT_TRUE(found);
}
