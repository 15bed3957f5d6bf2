// The round-seven decider's rules for the strong two-club auction, the
// forcing sequences below game and the side's cue-bid sequences, through
// the round dispatcher: North's hand (spades, hearts, clubs, diamonds), the
// side's seven bids from South's deal, the marks the earlier calls left,
// and the call the named rule makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/sides.h"
#include "tests/bidding/deep_round_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

DeepMarks GameForce(WideChar agreed = 'b')
{
    DeepMarks m;
    m.Agreed = agreed;
    m.GameForce = true;
    return m;
}
DeepMarks Cued(WideChar agreed)
{
    DeepMarks m;
    m.Agreed = agreed;
    m.Cued = true;
    return m;
}
// The opening two clubs is booked as the side's two-level opening.
void StrongTwoClubsOpened() { WkTwoOpenedNS = true; }
void EverySuitCued()
{
    for (WideChar s : {'c', 'd', 'h', 's'}) MarkSuitCueBid(s);
}

class RoundSevenSecondHalf : public ::testing::TestWithParam<DeepRow> {};

TEST_P(RoundSevenSecondHalf, MakesTheCallItsRuleChooses)
{
    const DeepRow& row = GetParam();
    EXPECT_EQ(NorthsDeepCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// Partner's strong 2C, our waiting 2D, 2H, our 2NT, 3C, our 3NT, partner's 4D.
const std::vector<std::string> kStrongTwoThreeSuits = {"2C", "2D", "2H", "2N", "3C", "3N", "4D"};

const DeepRow kStrongTwoClubs[] = {
    {"four cards in partner's last suit: diamonds at the cheapest level", "Q32.32.Q32.K432", kStrongTwoThreeSuits, {},
     "5D", GameForce(), StrongTwoClubsOpened},
    {"short in partner's diamonds with eight spades: the long suit", "QJ765432.32.32.", kStrongTwoThreeSuits, {}, "4S",
     GameForce(), StrongTwoClubsOpened},
    {"short in partner's diamonds: back to the third bid's hearts", "Q432.432.Q432.2", kStrongTwoThreeSuits, {}, "4H",
     GameForce(), StrongTwoClubsOpened},
    {"diamonds agreed below game: nothing more is said", "Q432.432.Q432.2", kStrongTwoThreeSuits, {}, "P",
     GameForce('d'), StrongTwoClubsOpened},
};
INSTANTIATE_TEST_SUITE_P(StrongTwoClubs, RoundSevenSecondHalf, ::testing::ValuesIn(kStrongTwoClubs), DeepRowName);

// 1C 1H 2C 2D 3C 3H, partner's 4C: clubs agreed below game.
const std::vector<std::string> kClubsBelowGame = {"1C", "1H", "2C", "2D", "3C", "3H", "4C"};

const DeepRow kForcingSequences[] = {
    {"a void and seventeen over partner's 4C: clubs at five", "AK32.KQ32.K432.", kClubsBelowGame, {}, "5C",
     GameForce('c')},
    {"the same with three aces: clubs at six", "AK32.AQ32.A432.", kClubsBelowGame, {}, "6C", GameForce('c')},
};
INSTANTIATE_TEST_SUITE_P(ForcingSequences, RoundSevenSecondHalf, ::testing::ValuesIn(kForcingSequences),
                         DeepRowName);

// Partner's 1NT, our 2C, 2D, our 3H, partner's 4H, our 4S, partner's 5H.
const std::vector<std::string> kNotrumpOpenerCues = {"1N", "2C", "2D", "3H", "4H", "4S", "5H"};
// 1S 2H 3H 4C 4D 4S, partner's 5H: hearts agreed after our cue bids.
const std::vector<std::string> kHeartsAfterCues = {"1S", "2H", "3H", "4C", "4D", "4S", "5H"};
// 1C 1H 2C 2D 2H 2S, partner's 3H: hearts agreed below game after cues.
const std::vector<std::string> kHeartsBelowGameAfterCues = {"1C", "1H", "2C", "2D", "2H", "2S", "3H"};

const DeepRow kCueBidSequences[] = {
    {"every suit cued over partner's notrump: six of the agreed suit", "K2.AQ5432.K2.Q32", kNotrumpOpenerCues, {}, "6H",
     Cued('h'), EverySuitCued},
    {"a suit still uncued over partner's notrump: a pass", "K2.AQ5432.K2.Q32", kNotrumpOpenerCues, {}, "P",
     Cued('h')},
    {"partner opened and the side is below game: the agreed major at the cheapest level", "A2.AJ432.K32.432",
     kHeartsBelowGameAfterCues, {}, "4H", Cued('h')},
    {"nothing more to say in the agreed suit after the cue bids: a pass", "32.KJ432.Q32.Q32", kHeartsAfterCues, {},
     "P", Cued('h')},
};
INSTANTIATE_TEST_SUITE_P(CueBidSequences, RoundSevenSecondHalf, ::testing::ValuesIn(kCueBidSequences), DeepRowName);

TEST(RoundSevenSecondHalfEffects, PartnersSuitRaisedInTheStrongTwoBecomesAgreed)
{
    DeepRow row{"", "Q32.32.Q32.K432", kStrongTwoThreeSuits, {}, "5D", GameForce(), StrongTwoClubsOpened};
    EXPECT_EQ(NorthsDeepCall(row), "5D");
    EXPECT_EQ(SideAgreedSuit(), 'd');
}

TEST(RoundSevenSecondHalfEffects, TheEightCardSuitIsNotAgreed)
{
    DeepRow row{"", "QJ765432.32.32.", kStrongTwoThreeSuits, {}, "4S", GameForce(), StrongTwoClubsOpened};
    EXPECT_EQ(NorthsDeepCall(row), "4S");
    EXPECT_EQ(SideAgreedSuit(), 'b');
}

} // namespace
