// The user's call as the side's first bid, through the real bidding wait:
// the opponents' calls are scripted, South types the call, and the alerts
// and marks the interpretation leaves are checked, then what the alert box
// names for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/bid_alerts.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "flow/resets.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string SouthCallBox;  // what the box shown after South's call named
std::string Names(Form& box);

// The calls before South's from `dealer`, then South types `keys`.
HeadlessPlatform& UserCalls(i32 dealer, const std::vector<std::string>& before, const std::string& keys,
                            const std::vector<ConvSetting>& convs = {})
{
    HeadlessPlatform& hp = UseHeadlessPlatform(3, 1024, 768);
    Prefs = TPrefsRec{};
    ConvCards = TPrefsRec{};
    ExitProgramF = QuitAuctionF = QuitDealF = false;
    FreshDeal(dealer);
    ClearAlertFlags();
    MalowanBidder = DOPIBidder = ' ';
    SetConvs(convs);
    const i32 seat = ScriptAuction(before);
    EXPECT_EQ(seat, 3) << "South is not to act";
    SetBidSeatS();
    TurnMode = -1;
    HumanBid = TCallRec{' ', ' ', ' '};
    for (char k : keys) hp.QueueKey(k);
    // The alert box shown once South has called (in the first rounds,
    // while the opponents have not bid) names South's alerts and, acknowledged,
    // lowers them: what it named is kept.
    SouthCallBox.clear();
    hp.SetFormHook("BdgAlerts", [](Form& box) {
        if (HumanCallDoneF) SouthCallBox = Names(box);
    });
    MyEventLoop2();
    EXPECT_TRUE(HumanCallDoneF);
    SetBidSeatS();
    return hp;
}

// The names an alert box shows: "first" or "first / second".
std::string Names(Form& box)
{
    const std::string a = box.At("BdgAlertLabel2").Caption, b = box.At("BdgAlertLabel3").Caption;
    return b.empty() ? a : a + " / " + b;
}

// What the alert box names for South's call: the box shown after it, else
// the box the raised alerts would show.
std::string BoxLabels()
{
    if (!SouthCallBox.empty()) return SouthCallBox;
    BdgAlertsForm box;
    box.Shown();
    return Names(box);
}

} // namespace

TEST(UserFirstCall, EachCallGetsItsExplanation)
{
    struct Case {
        const char* Name;
        i32 Dealer;
        std::vector<std::string> Before;
        const char* Keys;
        std::vector<ConvSetting> Convs;
        const char* Box;
    };
    const Case cases[] = {
        {"weak two opening", 3, {}, "2H", {{"TwoWeakBidF", 1}}, "Weak Two Opening"},
        {"strong two without weak twos", 3, {}, "2H", {{"TwoWeakBidF", 0}, {"ACOLF", 0}}, "Strong Two Opening"},
        {"two club game force", 3, {}, "2C", {{"TwoWeakBidF", 1}}, "Two Club Game Force"},
        {"Benjamin two diamonds", 3, {}, "2D", {{"TwoWeakBidF", 1}, {"BenjF", 1}}, "2 Diamond Game Force"},
        {"pre-emptive opening", 3, {}, "3S", {}, "Pre-Emptive Bid"},
        {"gambling 3NT", 3, {}, "3T", {{"TwoWeakBidF", 1}}, "  Gambling 3NT"},
        {"weak jump overcall", 2, {"1H"}, "3C", {{"weak_OvercallF", 1}}, "Weak Jump Overcall"},
        {"intermediate jump overcall", 2, {"1C"}, "2S", {{"weak_OvercallF", 0}, {"int_OvercallF", 1}},
         "Intm. Jump Overcall"},
        {"Landy over 1NT", 2, {"1N"}, "2C", {{"LandyF", 1}}, "  Landy Defense"},
        {"Michaels cue bid", 2, {"1H"}, "2H", {{"MichaelsCueBF", 1}}, "Michaels Cue Bid"},
        {"simple overcall: no alert", 2, {"1H"}, "1S", {{"MichaelsCueBF", 1}}, ""},
        {"one notrump opening: no alert", 3, {}, "1T", {}, ""},
    };
    for (const Case& c : cases) {
        UserCalls(c.Dealer, c.Before, c.Keys, c.Convs);
        EXPECT_EQ(BoxLabels(), c.Box) << c.Name;
    }
}

TEST(UserFirstCall, TheMarksTheComputerReadsLater)
{
    UserCalls(3, {}, "2H", {{"TwoWeakBidF", 1}});
    EXPECT_TRUE(SideOpenedWeakTwo());
    EXPECT_EQ(Auction.LastBid, (TCallRec{'2', 'h', 'S'}));
    EXPECT_EQ(LastBidderLetter, 'S');

    UserCalls(3, {}, "2H", {{"TwoWeakBidF", 0}, {"ACOLF", 0}});
    EXPECT_TRUE(SideOpenedStrongTwo());

    UserCalls(3, {}, "3S");
    EXPECT_EQ(PreemptBidder, 'S');
    UserCalls(3, {}, "5S");  // five of a major is no pre-empt
    EXPECT_EQ(PreemptBidder, ' ');
    EXPECT_FALSE(PreemptAlert);

    UserCalls(3, {}, "3T", {{"TwoWeakBidF", 1}});
    EXPECT_EQ(Gambling3NTBidder, 'S');
    EXPECT_EQ(BoxLabels(), "  Gambling 3NT");  // the alert, shown after the call and lowered by its OK

    UserCalls(2, {"1H"}, "3C", {{"weak_OvercallF", 1}});
    EXPECT_EQ(WeakJumpOvercaller, 'S');
    EXPECT_FALSE(JumpShiftAlert);
    EXPECT_EQ(SideOvercaller(), 'S');
}

TEST(UserFirstCall, TheDefencesToOneNotrumpNeedNoSwitchButTheAdvancedLevel)
{
    UserCalls(2, {"1N"}, "2C", {{"LandyF", 1}, {"AStayman", 0}});
    EXPECT_TRUE(LandyAlert);
    UserCalls(2, {"1N"}, "4H", {{"CappellettiF", 1}});
    EXPECT_FALSE(CappellettiAlert);  // at the four level no defence is read
    UserCalls(2, {"1N"}, "2C", {{"LandyF", 1}, {"Advanced", 0}, {"Intm", 1}});
    EXPECT_FALSE(LandyAlert);
}

TEST(UserFirstCall, AnAlertSwitchOffKeepsTheBoxAway)
{
    HeadlessPlatform& hp = UserCalls(3, {}, "2H", {{"TwoWeakBidF", 1}, {"AWeak2Op", 0}});
    EXPECT_FALSE(WeakTwoAlert);  // its switch is off: not raised at all
    EXPECT_TRUE(SideOpenedWeakTwo());
    ShowBidAlertsForm();
    EXPECT_EQ(hp.CountShown("form", "BdgAlerts"), 0);

    HeadlessPlatform& again = UserCalls(3, {}, "2H", {{"TwoWeakBidF", 1}, {"HaltConvAlertF", 1}});
    EXPECT_TRUE(WeakTwoAlert);
    ShowBidAlertsForm();
    EXPECT_EQ(again.CountShown("form", "BdgAlerts"), 0);
    EXPECT_TRUE(WeakTwoAlert);  // Stop All Alerts leaves the flag raised
}
