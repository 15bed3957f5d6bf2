// The partnership's tenth and later calls through the round dispatcher: each
// row gives North's hand (spades, hearts, clubs, diamonds), the side's bids
// from the dealer with the opponents passing, the marks the side's earlier
// calls left, and the call the rule its name gives makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/bidding/deep_round_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

DeepMarks Agreed(WideChar agreed, WideChar stage = ' ')
{
    DeepMarks m;
    m.Agreed = agreed;
    m.Stage = stage;
    return m;
}
DeepMarks CuedIn(WideChar agreed)
{
    DeepMarks m = Agreed(agreed);
    m.Cued = true;
    return m;
}
DeepMarks KeyCardsAskedBySouth(WideChar agreed)
{
    DeepMarks m = Agreed(agreed, '1');
    m.BlackwoodBy = 'S';
    m.SlamPlaced = true;
    return m;
}
DeepMarks TrumpAskBySouthAtStepThree(WideChar agreed)
{
    DeepMarks m = Agreed(agreed, '3');
    m.BlackwoodBy = 'S';
    return m;
}

class LateSlamRules : public ::testing::TestWithParam<DeepRow> {};

TEST_P(LateSlamRules, MakesTheCallItsRuleChooses)
{
    const DeepRow& row = GetParam();
    EXPECT_EQ(NorthsDeepCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// Nine bids: South deals and North makes the side's tenth call.
const std::vector<std::string> kPartnersBlackwood = {"1C", "1D", "1H", "1S", "2C", "2D", "2H", "3H", "4N"};
const std::vector<std::string> kPartnersCueAfterHearts = {"1H", "2C", "3H", "3S", "4C", "4D", "4H", "4S", "5C"};
const std::vector<std::string> kPartnersSixNotrump = {"1H", "2C", "3H", "3S", "4C", "4D", "4H", "5C", "6N"};
const std::vector<std::string> kPartnersFiveHearts = {"1H", "2C", "3H", "3S", "4C", "4D", "4H", "4S", "5H"};

const DeepRow kRoundNine[] = {
    {"partner's 4NT is answered: two aces", "AQ432.A432.K2.Q2", kPartnersBlackwood, {}, "5H"},
    {"partner's 4NT is answered: one ace", "KQ432.A432.K2.Q2", kPartnersBlackwood, {}, "5D"},
    {"after partner's cue bid the agreed suit at the cheapest level", "KQ32.K432.Q2.Q32", kPartnersCueAfterHearts,
     {}, "5H", CuedIn('h')},
    {"partner's 6NT after a cue bid: the agreed suit without a void", "KQ32.K432.Q432.2", kPartnersSixNotrump, {},
     "7H", CuedIn('h')},
    {"partner's 6NT after a cue bid: a void after a one-level opening passes", "KQ32.K432.Q5432.",
     kPartnersSixNotrump, {}, "P", CuedIn('h')},
    {"key cards after partner's ask: three aces raise to six", "AQ32.Q432.A2.A32", kPartnersFiveHearts,
     {{"RKCF", 1}}, "6H", KeyCardsAskedBySouth('h')},
    {"key cards after partner's ask: two aces and the trump king raise", "AQ32.K432.A2.432", kPartnersFiveHearts,
     {{"RKCF", 1}}, "6H", KeyCardsAskedBySouth('h')},
    {"key cards after partner's ask: two aces without the trump king pass", "AQ32.Q432.A2.432", kPartnersFiveHearts,
     {{"RKCF", 1}}, "P", KeyCardsAskedBySouth('h')},
};
INSTANTIATE_TEST_SUITE_P(RoundNine, LateSlamRules, ::testing::ValuesIn(kRoundNine), DeepRowName);

// Ten bids: North deals and makes the side's eleventh call.
const std::vector<std::string> kCueThenPartnersCue = {"1H", "2C", "3H", "3S", "4C", "4D", "4H", "4S", "5C", "5D"};
const std::vector<std::string> kCuesThenFiveHearts = {"1H", "2C", "3H", "3S", "4C", "4D", "4H", "4S", "5C", "5H"};
const std::vector<std::string> kPartnersSixHearts = {"1H", "2C", "3H", "3S", "4C", "4D", "4H", "4S", "5C", "6H"};

const DeepRow kRoundTenAndLater[] = {
    {"after partner's cue bid the agreed suit at the cheapest level", "KQ32.K432.Q32.32", kCueThenPartnersCue, {},
     "5H", CuedIn('h')},
    {"five of the agreed major with the trump jack third: six", "KQ32.KQJ2.Q32.32", kCuesThenFiveHearts, {}, "6H",
     CuedIn('h')},
    {"five of the agreed major without the trump jack: pass", "KQ32.K532.Q32.32", kCuesThenFiveHearts, {}, "P",
     CuedIn('h')},
    {"the trump queen second and three kings after partner's ask: seven", "AKQ2.KQ432.K2.K2", kPartnersSixHearts,
     {}, "7H", TrumpAskBySouthAtStepThree('h')},
};
INSTANTIATE_TEST_SUITE_P(RoundTenAndLater, LateSlamRules, ::testing::ValuesIn(kRoundTenAndLater), DeepRowName);

TEST(RoundTenPlusDecider, TheTrumpQueensGrandMovesTheSlamStageToFour)
{
    DeepRow row{"", "AKQ2.KQ432.K2.K2", kPartnersSixHearts, {}, "7H", TrumpAskBySouthAtStepThree('h')};
    EXPECT_EQ(NorthsDeepCall(row), "7H");
    EXPECT_EQ(SideSlamStage(), '4');
}

} // namespace

namespace {

// 1C 1H 1S 2D 3NT 4C 4D 4S, partner's cue of 5C; spades agreed and cued.
const std::vector<std::string> kFiveClubCueAfterThreeNotrump = {"1C", "1H", "1S", "2D", "3N", "4C", "4D", "4S", "5C"};

// The earlier round's extra call, with the side's cue bids in hearts and
// diamonds recorded.
void ExtraCallEarlier()
{
    ExtraCallMade = true;
    UncuedSuit(kHearts) = false;
    UncuedSuit(kDiamonds) = false;
}

// With the ace of partner's cue suit, a singleton, a side suit headed by ace
// and king and the trump queen on top, the seat forces to grand at the
// level the last call left: over five clubs that is 5NT.
TEST(RoundNineDecider, TheGrandSlamForceIsNotrumpAtTheLevelLeft)
{
    DeepRow row{"", "QJ432.AK43.A.AK2", kFiveClubCueAfterThreeNotrump, {}, "5N", CuedIn('s'), ExtraCallEarlier};
    EXPECT_EQ(NorthsDeepCall(row), "5N");
    EXPECT_EQ(GrandSlamForceBidder, 'N');
}

TEST(RoundNineDecider, WithoutTheEarlierExtraCallTheAgreedSuitIsBid)
{
    DeepRow row{"", "QJ432.AK43.A.AK2", kFiveClubCueAfterThreeNotrump, {}, "5S", CuedIn('s')};
    EXPECT_EQ(NorthsDeepCall(row), "5S");
}

} // namespace
