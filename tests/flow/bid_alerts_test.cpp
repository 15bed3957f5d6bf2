#include <gtest/gtest.h>

#include "flow/bid_alerts.h"
#include "platform/headless/headless_platform.h"
#include "core/prefs.h"
#include "core/alert_flags.h"

using namespace kestrix;

TEST(BidAlerts, ARaisedAlertIsShownOnceWithItsOptionOn)
{
    auto& hp = UseHeadlessPlatform(1);
    StaymanAlert = true;
    EXPECT_EQ(DueBidAlerts(), std::vector<std::string>{"Stayman"});
    ShowBidAlertsForm();
    EXPECT_EQ(hp.CountShown("choice", "BdgAlerts"), 1);
    EXPECT_FALSE(StaymanAlert);  // the window's OK lowers the flags
}

TEST(BidAlerts, NothingWithTheOptionOffOrAllAlertsStopped)
{
    auto& hp = UseHeadlessPlatform(1);
    StaymanAlert = true;
    Prefs.AStayman = 0;
    EXPECT_TRUE(DueBidAlerts().empty());
    Prefs.AStayman = 1;
    Prefs.HaltConvAlertF = 1;
    ShowBidAlertsForm();
    EXPECT_EQ(hp.CountShown("choice", "BdgAlerts"), 0);
    EXPECT_TRUE(StaymanAlert);
}

TEST(BidAlerts, ADopiBidderCountsBelowTheSixLevelOnly)
{
    DOPIBidder = 'N';
    Auction.Contract = TCallRec{'6', 't', 'S'};
    EXPECT_TRUE(DueBidAlerts().empty());
    Auction.Contract = TCallRec{'4', 's', 'S'};
    EXPECT_EQ(DueBidAlerts(), std::vector<std::string>{"DOPI"});
}
