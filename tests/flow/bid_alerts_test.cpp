// The alert box: which raised alerts let it be shown (their switches, Stop
// All Alerts), the two names it shows in the table's order, the '?' button
// and the explanation page it opens, and OK lowering the flags.
#include <gtest/gtest.h>

#include "core/alert_flags.h"
#include "core/prefs.h"
#include "core/state.h"
#include "flow/bid_alerts.h"
#include "flow/resets.h"
#include "platform/headless/headless_platform.h"
#include "ui/user_call_state.h"

using namespace kestrix;

namespace {

class BidAlerts : public ::testing::Test {
protected:
    HeadlessPlatform* hp = nullptr;
    void SetUp() override
    {
        hp = &UseHeadlessPlatform(1);
        Prefs = TPrefsRec{};
        ClearAlertFlags();
        MalowanBidder = DOPIBidder = MichaelsBidder = ' ';
        BlackwoodAsker = GerberAsker = 'b';
        BidSeat = 3;
        BidLetter = 'S';
        Auction.Contract = TCallRec{'2', 'c', 'S'};
        IgnoreNextInput = false;
    }
    void TearDown() override { ClearAlertFlags(); }

    // The names the box would show, as after its showing.
    std::pair<std::string, std::string> Labels()
    {
        BdgAlertsForm box;
        box.Shown();
        return {box.At("BdgAlertLabel2").Caption, box.At("BdgAlertLabel3").Caption};
    }
    bool InfoButtonShown()
    {
        BdgAlertsForm box;
        box.Shown();
        return box.At("MoreButton2").Visible;
    }
};

} // namespace

TEST_F(BidAlerts, ARaisedAlertIsShownOnceAndOkLowersTheFlags)
{
    StaymanAlert = true;
    EXPECT_EQ(DueBidAlerts(), std::vector<std::string>{"Stayman Response"});
    hp->QueueFormClick("BdgAlerts", "OKButton1");
    ShowBidAlertsForm();
    EXPECT_EQ(hp->CountShown("form", "BdgAlerts"), 1);
    EXPECT_FALSE(StaymanAlert);
    EXPECT_TRUE(IgnoreNextInput);  // the bidding box is on: the next stray click is dropped
    ShowBidAlertsForm();
    EXPECT_EQ(hp->CountShown("form", "BdgAlerts"), 1);
}

TEST_F(BidAlerts, TheSwitchesAndStopAllAlertsKeepTheBoxAway)
{
    StaymanAlert = true;
    Prefs.AStayman = 0;
    EXPECT_TRUE(DueBidAlerts().empty());
    ShowBidAlertsForm();
    EXPECT_EQ(hp->CountShown("form", "BdgAlerts"), 0);
    EXPECT_TRUE(StaymanAlert);  // stays raised until the next clearing

    Prefs.AStayman = 1;
    Prefs.HaltConvAlertF = 1;
    LandyAlert = true;  // no switch of its own, stopped all the same
    ShowBidAlertsForm();
    EXPECT_EQ(hp->CountShown("form", "BdgAlerts"), 0);
    EXPECT_TRUE(StaymanAlert);
    EXPECT_TRUE(LandyAlert);
}

TEST_F(BidAlerts, AJumpShiftWithItsSwitchOffAloneShowsNoBox)
{
    JumpShiftAlert = true;
    Prefs.AJumpShiftFF = 0;
    ShowBidAlertsForm();
    EXPECT_EQ(hp->CountShown("form", "BdgAlerts"), 0);
}

TEST_F(BidAlerts, OneGatedAlertShowsTheBoxThatNamesUngatedOnesToo)
{
    LimitRaiseAlert = true;
    WeakTwoAlert = true;
    Prefs.AWeak2Op = 0;
    EXPECT_EQ(DueBidAlerts(), std::vector<std::string>{"    Limit Raise"});
    EXPECT_EQ(Labels(), std::make_pair(std::string("    Limit Raise"), std::string("Weak Two Opening")));
}

TEST_F(BidAlerts, TheBoxNamesTheFirstTwoInTheTablesOrder)
{
    struct Case {
        const char* Name;
        std::vector<bool*> Raised;
        std::string Label2, Label3;
    };
    const Case cases[] = {
        {"one alert", {&TransferAlert}, "Transfer Bid", ""},
        {"three alerts", {&ReverseBidAlert, &StaymanAlert, &JumpBidAlert}, "     Jump Bid", "Stayman Response"},
        {"help suit first takes both lines", {&HelpSuitAlert, &StaymanAlert}, "Weak[help] Suit", "     Game Try"},
        {"help suit after another is not named", {&JumpBidAlert, &HelpSuitAlert, &StaymanAlert}, "     Jump Bid",
         "Stayman Response"},
        {"under jump shift hides the jump shift", {&JumpShiftAlert, &UnderJumpShiftAlert}, "\"Under Jump Shift\"", ""},
        {"cue bid and Blackwood", {&CueBidAlert, &BlackwoodAlert}, " Cue Bidding", "    Blackwood"},
    };
    for (const Case& c : cases) {
        ClearAlertFlags();
        for (bool* f : c.Raised) *f = true;
        EXPECT_EQ(Labels(), std::make_pair(c.Label2, c.Label3)) << c.Name;
    }
}

TEST_F(BidAlerts, TheInfoButtonOnlyForAlertsWithAPage)
{
    JumpBidAlert = CueBidAlert = true;
    EXPECT_FALSE(InfoButtonShown());
    EXPECT_EQ(AlertInfoKey(), "");
    WeakTwoAlert = true;
    EXPECT_TRUE(InfoButtonShown());
    EXPECT_EQ(AlertInfoKey(), "Wk2OpInfo");
    StrongTwoAlert = AcolTwoBidAlert = true;
    EXPECT_EQ(AlertInfoKey(), "Wk2OpInfo");  // the page order, not the box's
    WeakTwoAlert = false;
    EXPECT_EQ(AlertInfoKey(), "ACOL2BdInfo");
}

TEST_F(BidAlerts, AMalowanForceOfTheOpponentsIsNotNamedButHasItsPage)
{
    MalowanBidder = 'E';
    EXPECT_EQ(Labels().first, "");
    EXPECT_EQ(AlertInfoKey(), "Malowan6CInfo");
    MalowanBidder = 'N';
    EXPECT_EQ(Labels().first, "Malowan Six Club Force");
}

TEST_F(BidAlerts, ADopiBidderCountsBelowTheSixLevelOnly)
{
    DOPIBidder = 'N';
    Auction.Contract = TCallRec{'6', 't', 'S'};
    EXPECT_TRUE(DueBidAlerts().empty());
    Auction.Contract = TCallRec{'4', 's', 'S'};
    EXPECT_EQ(DueBidAlerts(), std::vector<std::string>{"         DOPI"});
    DOPIBidder = ' ';
}

TEST_F(BidAlerts, TheInfoButtonOpensTheExplanationAndKeepsTheFlags)
{
    TransferAlert = true;
    hp->QueueFormClick("BdgAlerts", "MoreButton2");
    hp->QueueFormClick("BdgAlerts", "OKButton1");
    ShowBidAlertsForm();
    EXPECT_EQ(hp->CountShown("document", "AlertInfo"), 1);
    ASSERT_FALSE(hp->documents.empty());
    EXPECT_FALSE(hp->documents.back().Text.empty());
    EXPECT_FALSE(TransferAlert);
}

TEST_F(BidAlerts, AMissingExplanationOnlyBeeps)
{
    // Every page the program names ships with the program; a flag without
    // one (here the lead-directing double) has no '?' to press, so the
    // window is asked for directly.
    LeadDirDblAlert = true;
    const int beeps = hp->beeps;
    ShowAlertInfo();
    EXPECT_EQ(hp->beeps, beeps + 1);
    EXPECT_EQ(hp->CountShown("document", "AlertInfo"), 0);
}
