// The notrump auctions' services the late rounds use: the pass after the
// side's conventional defence to 1NT, and the unbid side suit.
#include <gtest/gtest.h>

#include "bidding/common/unbid_side_suit.h"
#include "bidding/notrump/entries.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const std::vector<ConvSetting> kNoDefence = {{"CappellettiF", 0}, {"AstroF", 0}, {"D_O_N_TF", 0}, {"BrozelF", 0},
                                             {"Transf_overF", 0}};

TEST(DefenceContinuation, PassesAfterAConventionalDefence)
{
    for (const char* key : {"CappellettiF", "AstroF", "D_O_N_TF", "BrozelF"}) {
        SetConvs(kNoDefence);
        SetConvs({{key, 1}});
        SetUpTurn("AQ32.K32.K32.Q32", 1, {"1S", "P", "2C", "P"});
        bool passWanted = false;
        DefenceContinuation(passWanted);
        EXPECT_TRUE(passWanted) << key;
    }
}

TEST(DefenceContinuation, TransferOvercallsPassOnlyFromTheFiveLevel)
{
    SetConvs(kNoDefence);
    SetConvs({{"Transf_overF", 1}});
    SetUpTurn("AQ32.K32.K32.Q32", 1, {"1S", "P", "4S", "P"});
    bool passWanted = false;
    DefenceContinuation(passWanted);
    EXPECT_FALSE(passWanted);
    SetUpTurn("AQ32.K32.K32.Q32", 1, {"1S", "P", "5C", "P"});
    DefenceContinuation(passWanted);
    EXPECT_TRUE(passWanted);
}

TEST(DefenceContinuation, LeavesTheFlagAloneWithoutADefence)
{
    SetConvs(kNoDefence);
    SetUpTurn("AQ32.K32.K32.Q32", 1, {"1S", "P", "5C", "P"});
    bool passWanted = true;
    DefenceContinuation(passWanted);
    EXPECT_TRUE(passWanted);
    passWanted = false;
    DefenceContinuation(passWanted);
    EXPECT_FALSE(passWanted);
}

// Our 1S, partner's 2C, our 2H: clubs and diamonds are the candidates
// (partner's clubs are no bid of ours: only the first and third bids count).
TEST(UnbidSideSuit, SkipsTheSideSuitsAndTheShortSuits)
{
    const std::vector<std::string> calls = {"1S", "P", "2C", "P", "2H", "P", "3C", "P"};
    SetUpTurn("AK432.KQ32.K32.2", 1, calls);
    EXPECT_EQ(UnbidSideSuit(), 'c');
    SetUpTurn("AK432.KQ32.2.K32", 1, calls);
    EXPECT_EQ(UnbidSideSuit(), 'd');
    SetUpTurn("AK4322.KQ32.2.K3", 1, calls);
    EXPECT_EQ(UnbidSideSuit(), 'd');
    SetUpTurn("AK4322.KQ3222..3", 1, calls);
    EXPECT_EQ(UnbidSideSuit(), 'b');
}

} // namespace
