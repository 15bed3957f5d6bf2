// The passed-hand block's new suit: after partner's double both sides have
// bid in a low auction, and the hand shows its best unshown suit at the
// level its values and shape choose, or passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/sides.h"
#include "tests/support/answer_double_rows.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class AnswerNewSuit : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(AnswerNewSuit, CallsAsTheRulesSay)
{
    const AnswerRow& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(AnswerOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

const std::vector<ConvSetting> kNone = {};
// All three passed, their 1C doubled by partner, their 1D on the right.
const std::vector<std::string> kOverTheirMinors = {"P", "P", "P", "1C", "X", "1D"};
const std::vector<std::string> kOverTheirMinorAndHearts = {"P", "P", "P", "1C", "X", "1H"};

// How high the suit is bid.
const AnswerRow kLevelRows[] = {
    {"five good spades, 14 and a small singleton: game", "KJ543.A.Q432.K32", 1, kOverTheirMinors, kNone, "4S"},
    {"the same with a singleton king: no game, a jump to three", "KJ543.K.Q432.K32", 1, kOverTheirMinors, kNone, "3S"},
    {"a good second heart and 11: the jump to three", "2.QJT9876.A32.32", 1, kOverTheirMinors, kNone, "3H"},
    {"a long suit with a poor second card and no shortness: the jump on length", "32.AT98765.Q32.2", 1, kOverTheirMinors, kNone, "3H"},
    {"nine points and four good hearts: the cheapest level", "432.KJ54.Q32.K32", 1, kOverTheirMinors, kNone, "1H"},
    {"ten points and four good hearts: one above the contract as a jump", "432.KJ54.A32.K32", 1, kOverTheirMinors, kNone, "2H"},
    {"their double passed out on the right: a good minor above theirs keeps its jump", "A2.432.32.KQJ54", 1, {"P", "P", "P", "1C", "X", "P"}, kNone, "3D"},
};

INSTANTIATE_TEST_SUITE_P(Level, AnswerNewSuit, ::testing::ValuesIn(kLevelRows), AnswerRowName);

// The strain, or a pass.
const AnswerRow kStrainRows[] = {
    {"a four-card minor to show and five poor spades: the spades, at the minor's level", "98765.2.432.AKQ2", 1, kOverTheirMinorAndHearts, kNone, "3S"},
    {"four hearts and four points: pass", "432.QJ54.J32.432", 1, kOverTheirMinors, kNone, "P"},
    {"partner intervened: the other major with three cards in place of clubs", "Q32.32.AKJ54.K32", 1, {"P", "P", "P", "1D", "X", "1H"}, kNone, "1S", false, false, AnswerSeats::PartnerIntervened},
    {"partner no intervener: the clubs at the three level", "Q32.32.AKJ54.K32", 1, {"P", "P", "P", "1D", "X", "1H"}, kNone, "3C"},
    {"their minor at two after their hearts: a jump in four good spades", "A432.32.32.KQJ54", 1, {"P", "P", "P", "1C", "X", "1H", "P", "2C", "P", "P"}, kNone, "3S"},
    {"partner intervened, their hearts raised to three: pass with less than 13", "KJ32.32.Q432.K32", 1, {"P", "P", "P", "1C", "X", "1H", "P", "2H", "P", "3H"}, kNone, "P", false, false, AnswerSeats::PartnerIntervened},
    {"the same with no intervener: the spades", "KJ32.32.Q432.K32", 1, {"P", "P", "P", "1C", "X", "1H", "P", "2H", "P", "3H"}, kNone, "3S"},
    {"their agreed diamonds doubled at two over inverted raises: a weak hand passes", "432.A2.KJ432.432", 1, {"P", "P", "P", "1D", "P", "2D", "P", "P", "X", "P"}, kNone, "P", false, false, AnswerSeats::Plain, 'd'},
    {"the same when their card has no inverted raises: the clubs", "432.A2.KJ432.432", 1, {"P", "P", "P", "1D", "P", "2D", "P", "P", "X", "P"}, {{"EnemyVelInvMinorR", 0}}, "3C", false, false, AnswerSeats::Plain, 'd'},
};

INSTANTIATE_TEST_SUITE_P(Strain, AnswerNewSuit, ::testing::ValuesIn(kStrainRows), AnswerRowName);

// A jump chosen for a suit that is then not bid leaves no jump mark.
TEST(AnswerNewSuitMarks, PassClearsTheJumpMarkOfTheSuitNotBid)
{
    PrefsRestore keep;
    const AnswerRow row{"seven hearts and three points", "2.QJT9876.432.32", 1, kOverTheirMinors, kNone, "P"};
    EXPECT_EQ(AnswerOf(row), "P");
    EXPECT_FALSE(HasJumpShifted());
}

TEST(AnswerNewSuitMarks, JumpBidIsMarked)
{
    PrefsRestore keep;
    const AnswerRow row{"ten points and four good hearts", "432.KJ54.A32.K32", 1, kOverTheirMinors, kNone, "2H"};
    EXPECT_EQ(AnswerOf(row), "2H");
    EXPECT_TRUE(HasJumpShifted());
}

} // namespace
