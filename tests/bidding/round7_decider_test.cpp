// The partnership's eighth call through the round dispatcher, with the
// side's round counter at seven: each row gives North's hand (spades,
// hearts, clubs, diamonds), the side's seven bids from South's deal with
// the opponents passing, the marks the side's earlier calls left, and the
// call the rule its name gives makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "core/sides.h"
#include "tests/bidding/deep_round_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

DeepMarks Marked(WideChar agreed, WideChar stage = ' ')
{
    DeepMarks m;
    m.Agreed = agreed;
    m.Stage = stage;
    return m;
}
DeepMarks BlackwoodBySouth(WideChar agreed)
{
    DeepMarks m = Marked(agreed);
    m.BlackwoodBy = 'S';
    return m;
}
DeepMarks GerberBy(WideChar asker, i32 acesShown)
{
    DeepMarks m;
    m.GerberBy = asker;
    m.AcesShown = acesShown;
    return m;
}

class RoundSevenRules : public ::testing::TestWithParam<DeepRow> {};

TEST_P(RoundSevenRules, MakesTheCallItsRuleChooses)
{
    const DeepRow& row = GetParam();
    EXPECT_EQ(NorthsDeepCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1C 1H 1S 2D 2S 3H, partner's 4NT.
const std::vector<std::string> kPartnersBlackwood = {"1C", "1H", "1S", "2D", "2S", "3H", "4N"};
// 1D 1S 2D 3S 4S 5C, partner's 5H.
const std::vector<std::string> kPartnersFiveHearts = {"1D", "1S", "2D", "3S", "4S", "5C", "5H"};
// 1H 1S 2H 2S 3H 3S, partner's Gerber 4C.
const std::vector<std::string> kPartnersGerber = {"1H", "1S", "2H", "2S", "3H", "3S", "4C"};
// Partner's strong 2C, our 2NT and 3NT, partner's 5S.
const std::vector<std::string> kStrongTwoNotrumpReplies = {"2C", "2N", "3S", "3N", "4S", "5C", "5S"};

const DeepRow kAceAnswers[] = {
    {"partner's Blackwood answered with one ace", "K432.AQ432.K2.32", kPartnersBlackwood, {}, "5D",
     BlackwoodBySouth('h')},
    {"partner's Blackwood answered with two aces", "A432.AQ432.K2.32", kPartnersBlackwood, {}, "5H",
     BlackwoodBySouth('h')},
    {"our Gerber found the fourth ace: seven of the solid suit", "AKQJ652.AK.A2.K2", kPartnersFiveHearts, {}, "7S",
     GerberBy('N', 1)},
    {"without our own ask the solid suit stops at six", "AKQJ652.AK.A2.K2", kPartnersFiveHearts, {}, "6S",
     GerberBy('b', 1)},
    {"the solid suit needs its jack fourth", "AKQT652.AK.A2.K2", kPartnersFiveHearts, {}, "P", GerberBy('b', 1)},
    {"strong two-club auction with our notrump replies: a pass before any slam", "AKQ32.AKQ5432.K.",
     kStrongTwoNotrumpReplies, {{"GerberF", 1}}, "P", Marked('s')},
    {"the same slam hand without Gerber on the card bids six", "AKQ32.AKQ5432.K.", kStrongTwoNotrumpReplies, {}, "6S",
     Marked('s')},
    {"partner's Gerber answered with one ace", "A432.K32.Q32.Q32", kPartnersGerber, {}, "4H", GerberBy('S', 0)},
};
INSTANTIATE_TEST_SUITE_P(AceAnswers, RoundSevenRules, ::testing::ValuesIn(kAceAnswers), DeepRowName);

// 1C 1H 2C, our 3D, partner's 3H, our 3S, partner's 4H.
const std::vector<std::string> kHeartsAfterThreeDiamonds = {"1C", "1H", "2C", "3D", "3H", "3S", "4H"};
// 1S 2H 2S 3C 3S 4C, partner's 4S.
const std::vector<std::string> kSpadesToGame = {"1S", "2H", "2S", "3C", "3S", "4C", "4S"};
// 1S 2C 2S 3C 3S 4C, partner's 4S.
const std::vector<std::string> kSpadesOverOurClubs = {"1S", "2C", "2S", "3C", "3S", "4C", "4S"};

const DeepRow kSlamTries[] = {
    {"three aces, both top trumps and a void: six of the agreed major", "A432.AKQ32.A432.", kHeartsAfterThreeDiamonds,
     {}, "6H", Marked('h')},
    {"without the trump king no slam is bid", "A432.AQJ32.A432.", kHeartsAfterThreeDiamonds, {}, "P",
     Marked('h')},
    {"aces, kings and queens with a void and a singleton: six from game", "AKQ32.AKQ5432.K.", kSpadesToGame, {}, "6S",
     Marked('s')},
    {"a singleton and ace-asking values over partner's game: Blackwood", "KJ32.A2.AKJ432.2", kSpadesOverOurClubs, {},
     "4N", Marked('s')},
};
INSTANTIATE_TEST_SUITE_P(SlamTries, RoundSevenRules, ::testing::ValuesIn(kSlamTries), DeepRowName);

// 1C 1H 2C 2S 3C 3S, partner's 5NT.
const std::vector<std::string> kPartnersFiveNotrump = {"1C", "1H", "2C", "2S", "3C", "3S", "5N"};
// 1C 1S 1NT 2C, partner's new minor 2D, our 2S, partner's 3NT.
const std::vector<std::string> kNewMinorThenThreeNotrump = {"1C", "1S", "1N", "2C", "2D", "2S", "3N"};

const DeepRow kPlacements[] = {
    {"over 5NT the longer of our two suits: hearts", "AK32.AQ432.32.K2", kPartnersFiveNotrump, {}, "6H"},
    {"over 5NT the longer of our two suits: spades", "AK432.AQ32.32.K2", kPartnersFiveNotrump, {}, "6S"},
    {"over 5NT equal lengths go to the second bid's suit", "AK32.AQ32.432.K2", kPartnersFiveNotrump, {}, "6H"},
    {"a long major and a void in partner's minor overrule 3NT", "AQJ5432.K..K5432", kNewMinorThenThreeNotrump, {}, "4S"},
    {"the long major needs the jack or better on top", "T985432.K..AK543", kNewMinorThenThreeNotrump, {}, "P"},
};
INSTANTIATE_TEST_SUITE_P(Placements, RoundSevenRules, ::testing::ValuesIn(kPlacements), DeepRowName);

// Partner's weak 2D, our 2NT, 3C, our 3D, 3NT, our 4C, partner's 4H.
const std::vector<std::string> kWeakTwoDiamondsThenHearts = {"2D", "2N", "3C", "3D", "3N", "4C", "4H"};

DeepMarks DiamondsAtStageZero(i32 acesShown)
{
    DeepMarks m = Marked('d', '0');
    m.AcesShown = acesShown;
    return m;
}

// The diamond slam reads the first cards of partner's last suit (hearts);
// the ace count tried before it counts over every suit and must leave the
// examined suit on hearts.
const DeepRow kMinorSlams[] = {
    {"every ace between us and the agreed minor: six at once", "AK32.K32.AKQ432.", kWeakTwoDiamondsThenHearts, {}, "6D",
     DiamondsAtStageZero(2)},
    {"an ace missing: the ace of partner's hearts takes diamonds to six", "AK32.A32.AKQ432.", kWeakTwoDiamondsThenHearts,
     {}, "6D", DiamondsAtStageZero(0)},
    {"the king of partner's hearts is not enough: diamonds at the cheapest level", "AK32.K32.AKQ432.",
     kWeakTwoDiamondsThenHearts, {}, "5D", DiamondsAtStageZero(0)},
};
INSTANTIATE_TEST_SUITE_P(MinorSlams, RoundSevenRules, ::testing::ValuesIn(kMinorSlams), DeepRowName);

// 1C 1H 1S, our 2C, 2H, our 3H, partner's 4H; our splinter on record.
const std::vector<std::string> kAfterOurSplinter = {"1C", "1H", "1S", "2C", "2H", "3H", "4H"};

DeepMarks HeartsAfterAnAnswer(i32 acesShown)
{
    DeepMarks m = Marked('h', '0');
    m.AcesShown = acesShown;
    return m;
}
void OurSplinter() { SplinterBid = TSplinterRec{'N', 'd'}; }

const DeepRow kSplinterSlams[] = {
    {"our splinter and three aces between us: six of the agreed suit", "A2.AQ432.K32.432", kAfterOurSplinter, {}, "6H",
     HeartsAfterAnAnswer(1), OurSplinter},
    // At stage '0' the asker's own cascade takes the turn first: with an ace
    // missing and no rule for a slam it signs off at the five level.
    {"our splinter with two aces between us: no slam", "K2.AQ432.K32.432", kAfterOurSplinter, {}, "5H",
     HeartsAfterAnAnswer(1), OurSplinter},
    {"three aces without our splinter: no slam", "A2.AQ432.K32.432", kAfterOurSplinter, {}, "P",
     HeartsAfterAnAnswer(1)},
};
INSTANTIATE_TEST_SUITE_P(SplinterSlams, RoundSevenRules, ::testing::ValuesIn(kSplinterSlams), DeepRowName);

TEST(RoundSevenDecider, SixFromGameMarksTheSidesJumpBid)
{
    DeepRow row{"", "AKQ32.AKQ5432.K.", kSpadesToGame, {}, "6S", Marked('s')};
    EXPECT_EQ(NorthsDeepCall(row), "6S");
    EXPECT_TRUE(SideJumpBid());
}

TEST(RoundSevenDecider, FiveNotrumpAnswerRecordsTheAgreedSuit)
{
    DeepRow row{"", "AK432.AQ32.32.K2", kPartnersFiveNotrump, {}, "6S"};
    EXPECT_EQ(NorthsDeepCall(row), "6S");
    EXPECT_EQ(SideAgreedSuit(), 's');
}

TEST(RoundSevenDecider, AGerberGrandEndsTheSlamSequence)
{
    DeepRow row{"", "AKQJ652.AK.A2.K2", kPartnersFiveHearts, {}, "7S", GerberBy('N', 1)};
    row.Marks.Stage = '1';
    EXPECT_EQ(NorthsDeepCall(row), "7S");
    EXPECT_TRUE(SlamConvUsedF);
    EXPECT_EQ(SideSlamStage(), ' ');
}

// Over partner's 5NT with our second-bid cell held by an opponent (it reads
// back blank) and no spades for the fourth bid: the blank cell's strain
// names no call, so nothing is bid and nothing agreed, and the seat still
// makes its one call, a pass.
TEST(RoundSevenDecider, FiveNotrumpWithABlankSecondBidCellPasses)
{
    DeepRow row{"", ".AQ5432.K32.K432", kPartnersFiveNotrump, {}, "P"};
    row.Before = [] { DealState.SecondBidNS.By = 'E'; };
    EXPECT_EQ(NorthsDeepCall(row), "P");
    EXPECT_EQ(SideAgreedSuit(), 'b');
}

// No rule speaks and the game is bid: the slam sequence has nothing to
// continue, and the decider passes once.
TEST(RoundSevenDecider, NothingDecidedAtGameEndsInOnePass)
{
    DeepRow row{"", "Q32.KQ32.K32.Q32", kSpadesToGame, {}, "P", Marked('s')};
    EXPECT_EQ(NorthsDeepCall(row), "P");
}

// After a cue bid the gate goes straight to the later rules; with this seat
// the Gerber asker and nothing decided the slam sequence is asked once
// more, and when it makes no call the seat still passes rather than leave
// the turn without a call.
TEST(RoundSevenDecider, OurOwnAskWithNothingToContinueStillPasses)
{
    DeepRow row{"", "Q32.KQ32.K32.Q32", kSpadesToGame, {}, "P", Marked('s')};
    row.Marks.Cued = true;
    row.Marks.GerberBy = 'N';
    EXPECT_EQ(NorthsDeepCall(row), "P");
}

} // namespace
