// The round-eight decider's control bids and slam placement through the
// round dispatcher: North's ninth call for the side after cue bids, with
// the slam stage blank so that the slam-sequence rules pass the turn on.
// Each row gives North's hand (spades, hearts, clubs, diamonds), the side's
// eight bids from North's deal, the marks of the earlier calls and the call
// the named rule makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cue_bids.h"
#include "core/prefs.h"
#include "core/state.h"
#include "tests/bidding/deep_round_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

DeepMarks CuedWithAgreed(WideChar agreed)
{
    DeepMarks m;
    m.Agreed = agreed;
    m.Cued = true;
    return m;
}

void AllSuitsCued()
{
    for (WideChar s : {'c', 'd', 'h', 's'}) MarkSuitCueBid(s);
}
void AllSuitsAndMinorKingsCued()
{
    AllSuitsCued();
    MarkKingCueBid('c');
    MarkKingCueBid('d');
}
void AllSuitsAndClubKingCued()
{
    AllSuitsCued();
    MarkKingCueBid('c');
}

void TwoOverOneMarked() { TwoOverOneMade[0] = true; }

class RoundEightControlRules : public ::testing::TestWithParam<DeepRow> {};

TEST_P(RoundEightControlRules, MakesTheCallItsRuleChooses)
{
    const DeepRow& row = GetParam();
    EXPECT_EQ(NorthsDeepCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// Hearts agreed after the cue bids, partner's last call a club cue bid.
const std::vector<std::string> kCuesEndingInClubs = {"1S", "2H", "3H", "4C", "4D", "4H", "4S", "5C"};
// The same, partner back in the agreed hearts.
const std::vector<std::string> kCuesBackInHearts = {"1S", "2H", "3H", "4C", "4D", "4H", "4S", "5H"};
// A two-notrump opening, hearts agreed, partner's last call a club cue bid.
const std::vector<std::string> kTwoNotrumpCuesInHearts = {"2N", "3C", "3D", "3H", "4H", "4S", "5D", "5H"};
const std::vector<std::string> kTwoNotrumpCuesAtSix = {"2N", "3C", "3D", "3H", "4H", "4S", "5D", "6C"};

const DeepRow kSecondRoundControls[] = {
    {"every suit cue-bid and a king or shortness everywhere: six of the agreed suit", "K2.AK32.K32.K432",
     kCuesEndingInClubs, {}, "6H", CuedWithAgreed('h'), AllSuitsCued},
    {"suits still to cue: the agreed suit at the cheapest level", "K2.AK32.K32.K432", kCuesEndingInClubs, {}, "5H",
     CuedWithAgreed('h')},
    {"a weak hand after the cue bids: the agreed suit at the cheapest level", "QJ432.K432.32.Q2", kCuesEndingInClubs,
     {}, "5H", CuedWithAgreed('h')},
};
INSTANTIATE_TEST_SUITE_P(SecondRoundControls, RoundEightControlRules, ::testing::ValuesIn(kSecondRoundControls),
                         DeepRowName);

const DeepRow kGrandSlamForce[] = {
    {"six hearts headed by the ace and queen, the side's kings shown: five notrump", "K2.AQ5432.K2.A32",
     kCuesBackInHearts, {}, "5N", CuedWithAgreed('h'), AllSuitsAndMinorKingsCued},
    {"the minor kings not shown: no force, and with nothing else the seat passes", "K2.AQ5432.K2.A32",
     kCuesBackInHearts, {}, "P", CuedWithAgreed('h'), AllSuitsCued},
    {"the king second in trumps: no force", "K2.AKQ432.K2.A32", kCuesBackInHearts, {}, "P", CuedWithAgreed('h'),
     AllSuitsAndMinorKingsCued},
};
INSTANTIATE_TEST_SUITE_P(GrandSlamForce, RoundEightControlRules, ::testing::ValuesIn(kGrandSlamForce), DeepRowName);

const DeepRow kKingCues[] = {
    {"after a two-level opening a diamond king below the agreed hearts is cue-bid", "A2.KQ432.A32.K32",
     kTwoNotrumpCuesInHearts, {}, "6D", CuedWithAgreed('h'), AllSuitsAndClubKingCued},
    {"strong, kings everywhere and the trump queen at the six level: seven", "AK.AKQ432.K.AK32", kTwoNotrumpCuesAtSix,
     {}, "7H", CuedWithAgreed('h'), AllSuitsCued},
};
INSTANTIATE_TEST_SUITE_P(KingCues, RoundEightControlRules, ::testing::ValuesIn(kKingCues), DeepRowName);

// Spades opened and agreed, a two-over-one response, partner's last call a
// club cue bid.
const std::vector<std::string> kSpadesAfterTwoOverOne = {"1S", "2C", "2D", "3S", "4C", "4D", "4H", "5C"};

const DeepRow kAgreedMajorSlams[] = {
    {"the opened major agreed in a two-over-one auction, two aces and a small singleton: six", "AKQ432.A32.2.K32",
     kSpadesAfterTwoOverOne, {}, "6S", CuedWithAgreed('s'), TwoOverOneMarked},
    {"the same without the two-over-one response: the agreed suit at the cheapest level", "AKQ432.A32.2.K32",
     kSpadesAfterTwoOverOne, {}, "5S", CuedWithAgreed('s')},
    {"a singleton king is no shortness for the slam: the cheapest level", "AQJ432.A32.K.K32", kSpadesAfterTwoOverOne,
     {}, "5S", CuedWithAgreed('s'), TwoOverOneMarked},
};
INSTANTIATE_TEST_SUITE_P(AgreedMajorSlams, RoundEightControlRules, ::testing::ValuesIn(kAgreedMajorSlams), DeepRowName);

// Clubs agreed and raised to six by partner, whose third bid was diamonds.
const std::vector<std::string> kClubSlamAfterDiamonds = {"1D", "1H", "1S", "2C", "3C", "3D", "4C", "6C"};

const DeepRow kNotrumpSlam[] = {
    {"balanced with the diamond king second under partner's diamonds: six notrump", "KQ32.A32.K32.AK2",
     kClubSlamAfterDiamonds, {}, "6N", CuedWithAgreed('c')},
    {"the diamond king not second: the slam stands", "KQ32.A32.K32.A32", kClubSlamAfterDiamonds, {}, "P",
     CuedWithAgreed('c')},
};
INSTANTIATE_TEST_SUITE_P(NotrumpSlam, RoundEightControlRules, ::testing::ValuesIn(kNotrumpSlam), DeepRowName);

TEST(RoundEightControlBids, TheGrandSlamForceRecordsItsBidder)
{
    DeepRow row{"", "K2.AQ5432.K2.A32", kCuesBackInHearts, {}, "5N", CuedWithAgreed('h'), AllSuitsAndMinorKingsCued};
    EXPECT_EQ(NorthsDeepCall(row), "5N");
    EXPECT_EQ(GrandSlamForceBidder, 'N');
}

} // namespace
