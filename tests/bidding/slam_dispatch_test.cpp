// The slam digit of each side and the dispatchers that route a turn by it:
// the answer to the six-club force, the closing pass of the later rounds,
// the stages that wait for key cards, and the test of the side's last suit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/notrump/notrump_range_rules.h"
#include "bidding/slam/slam_dispatch.h"
#include "core/auction_record.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Defaults(const std::vector<ConvSetting>& settings = {})
{
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs(settings);
}

// North opens 1S, South raises, North asks, South answers and North forces
// with 6C; South is to act.
const std::vector<std::string> kMalowanAuction = {"1S", "P", "3S", "P", "4N", "P", "5H", "P", "6C", "P"};

struct ForceRow {
    const char* Name;
    const char* Hand;
    const char* Expected;
};

class SixClubForce : public ::testing::TestWithParam<ForceRow> {};

TEST_P(SixClubForce, SevenOnlyWithTwoTopTrumpHonours)
{
    Defaults();
    SetUpTurn(GetParam().Hand, kNorth, kMalowanAuction);
    SetSideAgreedSuit('s');
    MalowanBidder = 'N';
    SetSideLevel1();
    bool done = false;
    SlamStep1Answer(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(LastCallText(), GetParam().Expected);
    EXPECT_EQ(SideSlamStage(), '2');
    EXPECT_TRUE(SlamConvUsedF);
    EXPECT_EQ(MalowanBidder, ' ');
}

INSTANTIATE_TEST_SUITE_P(Answers, SixClubForce,
                         ::testing::Values(ForceRow{"KQ of trumps", "KQ84.A73.853.962", "7S"},
                                           ForceRow{"AQ of trumps", "AQ84.K73.853.962", "7S"},
                                           ForceRow{"K-J of trumps", "KJ84.A73.853.962", "6S"}));

TEST(SlamDispatch, KeyCardStagesWaitWhileKeyCardsAreOff)
{
    Defaults({{"RKCF", 0}});
    SetUpTurn("KQ84.A73.853.962", kNorth, kMalowanAuction);
    for (WideChar stage : {WideChar('3'), WideChar('4')}) {
        DealState.SlamStageNS = stage;
        bool done = true;
        ContinueSlamConv(done);
        EXPECT_FALSE(done);
        EXPECT_EQ(LastCallText(), "P");
    }
}

TEST(SlamDispatch, KeyCardStagesWaitOnceTheConventionIsUsedUp)
{
    Defaults({{"RKCF", 1}});
    SetUpTurn("KQ84.A73.853.962", kNorth, kMalowanAuction);
    SlamConvUsedF = true;
    DealState.SlamStageNS = '3';
    bool done = true;
    ContinueSlamConvEx(false, done);
    EXPECT_FALSE(done);
    EXPECT_EQ(LastCallText(), "P");
}

TEST(SlamDispatch, AFinishedSequenceOnlyAsksForAPass)
{
    Defaults();
    SetUpTurn("KQ84.A73.853.962", kNorth, kMalowanAuction);
    SlamConvDoneF = true;
    DealState.SlamStageNS = '1';
    PassChosenF = false;
    bool done = true;
    ContinueSlamConvEx(true, done);
    EXPECT_FALSE(done);
    EXPECT_TRUE(PassChosenF);
    EXPECT_EQ(LastCallText(), "P");
}

TEST(SlamDispatch, LaterRoundStepOnePassesAndClosesTheSequence)
{
    // Partner's 6S is no force and no king ask: the answer passes, and the
    // pass is the decision.
    Defaults({{"RKCF", 0}});
    SetUpTurn("KQ84.A73.853.962", kNorth, {"1S", "P", "3S", "P", "4N", "P", "5H", "P", "6S", "P"});
    SetSideAgreedSuit('s');
    SetSideLevel1();
    bool done = false;
    ContinueSlamConvEx(false, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(LastCallText(), "P");
    EXPECT_EQ(SideSlamStage(), ' ');
    EXPECT_TRUE(SlamConvUsedF);
}

TEST(SlamDispatch, SettersWriteOnlyTheActingSide)
{
    Defaults();
    SetUpTurn("KQ84.A73.853.962", kNorth, kMalowanAuction);
    DealState.SlamStageEW = '0';
    SetSideLevel3();
    EXPECT_EQ(DealState.SlamStageNS, '3');
    EXPECT_EQ(DealState.SlamStageEW, '0');
    bool done = false;
    CloseSlamConv(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(DealState.SlamStageNS, ' ');
    EXPECT_EQ(DealState.SlamStageEW, '0');
}

struct AboveRow {
    const char* Name;
    std::vector<std::string> Calls;  // from North; North made the last bid
    bool Expected;
};

class LastCallAbove : public ::testing::TestWithParam<AboveRow> {};

TEST_P(LastCallAbove, ComparesWithTheSidesEarlierSuits)
{
    Defaults();
    FreshDeal(kNorth);
    ScriptAuction(GetParam().Calls);
    ActAs(kNorth);
    EXPECT_EQ(LastCallAboveEarlierSuits(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Auctions, LastCallAbove,
    ::testing::Values(
        AboveRow{"spades over the minors", {"1C", "P", "1D", "P", "2C", "P", "3C", "P", "5S", "P"}, true},
        AboveRow{"hearts under the spade opening", {"1S", "P", "2C", "P", "3C", "P", "4C", "P", "5H", "P"}, false},
        AboveRow{"low notrump counts below", {"1C", "P", "1N", "P", "2C", "P", "3C", "P", "5D", "P"}, true},
        AboveRow{"notrump is never above", {"1C", "P", "1D", "P", "2C", "P", "3C", "P", "5N", "P"}, false}));

} // namespace

// ---- The notrump-range rules ----

namespace {

struct RangeRow {
    const char* Name;
    std::vector<std::string> Calls;  // from North; South acts after them
    const char* Hand;
    const char* Expected;  // "" when the rules ask for a pass and make none
};

class NotrumpRange : public ::testing::TestWithParam<RangeRow> {};

TEST_P(NotrumpRange, ChoosesByTheSidesRange)
{
    Defaults();
    SetUpTurn(GetParam().Hand, kNorth, GetParam().Calls);
    const std::size_t before = AuctionCalls.size();
    bool passWanted = false;
    NTRangeRules(passWanted);
    const std::string expected = GetParam().Expected;
    if (expected.empty()) {
        EXPECT_TRUE(passWanted);
        EXPECT_EQ(AuctionCalls.size(), before);
    } else {
        EXPECT_FALSE(passWanted);
        EXPECT_EQ(LastCallText(), expected);
    }
}

const std::vector<std::string> kSpadeAnswer = {"1N", "P", "2C", "P", "2S", "P"};

INSTANTIATE_TEST_SUITE_P(
    Rows, NotrumpRange,
    ::testing::Values(RangeRow{"fit and game values raise to game", kSpadeAnswer, "KJ84.A73.K853.92", "4S"},
                      RangeRow{"a weak fit asks for a pass", kSpadeAnswer, "Q984.J73.Q853.92", ""},
                      RangeRow{"no fit, four spades over hearts: notrump game",
                               {"1N", "P", "2C", "P", "2H", "P"}, "KJ84.Q7.K853.Q92", "3N"},
                      RangeRow{"seven diamonds over the major: clubs", kSpadeAnswer, "8.Q73.4.KJ98532", "3C"}));

} // namespace
