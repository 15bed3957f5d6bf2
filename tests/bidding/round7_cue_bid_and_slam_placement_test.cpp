// The round-seven decider's rules for the side's cue-bid sequences below
// its agreed suit, through the round dispatcher: North's hand (spades,
// hearts, clubs, diamonds), the side's seven bids from South's deal, the
// side's cue-bid mark and agreed suit, and the call the named rule makes;
// then the alerts of the two rules whose calls carry one.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/bidding/deep_round_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

DeepMarks Cued(WideChar agreed)
{
    DeepMarks m;
    m.Agreed = agreed;
    m.Cued = true;
    return m;
}

// Our jump in the fourth suit made us its bidder.
void WeBidTheFourthSuit() { FourthSuitBidder = 'N'; }
// Every suit but spades has had its first-round control cue-bid. The
// side's cue mark set by the fixture raised the cue-bid alert when its
// option is on; it is lowered so that only the call's own alert is read.
void OnlySpadesUncued()
{
    for (WideChar s : {'c', 'd', 'h'}) MarkSuitCueBid(s);
    CueBidAlert = false;
}

class RoundSevenCueBids : public ::testing::TestWithParam<DeepRow> {};

TEST_P(RoundSevenCueBids, MakesTheCallItsRuleChooses)
{
    const DeepRow& row = GetParam();
    EXPECT_EQ(NorthsDeepCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1D 1S 2D 3C 4D 4H, partner's 6NT: diamonds agreed, then partner's slam.
const std::vector<std::string> kPartnersSixNotrump = {"1D", "1S", "2D", "3C", "4D", "4H", "6N"};
// 1H 1S 2H 3C 3H, our cue 3S, partner's cue 4D.
const std::vector<std::string> kPartnersCueBelowHearts = {"1H", "1S", "2H", "3C", "3H", "3S", "4D"};

// 1C 1H 1S, our jump to 3D in the fourth suit, 3S, our cue 4C, partner's
// cue 4H: spades agreed below game.
const std::vector<std::string> kCuesAfterOurFourthSuitJump = {"1C", "1H", "1S", "3DJ", "3S", "4C", "4H"};
// 1H 1S 2H 3C 3H 4C, partner's cue 4D: hearts agreed below game.
const std::vector<std::string> kPartnersCueOverOurClubs = {"1H", "1S", "2H", "3C", "3H", "4C", "4D"};

const DeepRow kGrandSlamForceRow{"our fourth-suit jump and values over partner's cue: the grand slam force",
                                 "KQ3.AKJ32.2.AQ32", kCuesAfterOurFourthSuitJump, {}, "5N", Cued('s'),
                                 WeBidTheFourthSuit};
const DeepRow kAceCueRow{"spades alone uncued and their ace held: the ace is cued", "AQ432.K32.KQ32.2",
                         kPartnersCueOverOurClubs, {}, "4S", Cued('h'), OnlySpadesUncued};

const DeepRow kCueBidRows[] = {
    {"partner's notrump slam over the agreed minor stands", "K432.Q32.K32.Q32", kPartnersSixNotrump, {}, "P",
     Cued('d')},
    {"nothing more to show over partner's cue: the agreed suit closes", "Q32.K432.Q32.432", kPartnersCueBelowHearts,
     {}, "4H", Cued('h')},
    kGrandSlamForceRow,
    kAceCueRow,
};
INSTANTIATE_TEST_SUITE_P(CueBidRows, RoundSevenCueBids, ::testing::ValuesIn(kCueBidRows), DeepRowName);

// A call that carries an alert, with the preferences' option for that
// alert on or off: the alert is raised exactly when the option is on.
struct AlertRow {
    const char* Name;
    const DeepRow* Row;
    const char* Option;  // the preferences' alert option
    bool On;
    const bool* Alert;   // the alert the call raises
};

inline void PrintTo(const AlertRow& a, std::ostream* os) { *os << a.Name; }

std::string AlertRowName(const ::testing::TestParamInfo<AlertRow>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
}

class RoundSevenCueBidAlerts : public ::testing::TestWithParam<AlertRow> {};

TEST_P(RoundSevenCueBidAlerts, RaisesItsAlertOnlyWhenTheOptionIsOn)
{
    const AlertRow& a = GetParam();
    PrefsRestore restore;
    SetConvs({{a.Option, a.On ? 1 : 0}});
    EXPECT_EQ(NorthsDeepCall(*a.Row), a.Row->Expected) << a.Name;
    EXPECT_EQ(*a.Alert, a.On) << a.Name;
}

const AlertRow kAlertRows[] = {
    {"grand slam force alerted", &kGrandSlamForceRow, "AGrandSlam", true, &GrandSlamForceAlert},
    {"grand slam force not alerted", &kGrandSlamForceRow, "AGrandSlam", false, &GrandSlamForceAlert},
    {"ace cue alerted", &kAceCueRow, "ACueBF", true, &CueBidAlert},
    {"ace cue not alerted", &kAceCueRow, "ACueBF", false, &CueBidAlert},
};
INSTANTIATE_TEST_SUITE_P(AlertRows, RoundSevenCueBidAlerts, ::testing::ValuesIn(kAlertRows), AlertRowName);

} // namespace
