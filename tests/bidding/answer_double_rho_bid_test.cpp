// The answer to partner's double after a bid on the right: the rules once
// their contract is game, the slam jump and the modern answer below it,
// the weak hands, the major over their suit, the suit answering partner's
// take-out double, the responsive doubles and the three-level competition.
// West deals and opens, North doubles, East bids again: South answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/alert_flags.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/answer_double_rows.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class AnswerOverRhoBid : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(AnswerOverRhoBid, CallsAsTheRulesSay)
{
    const AnswerRow& row = GetParam();
    PrefsRestore keep;
    EXPECT_EQ(AnswerOf(row), row.Expected) << row.Name << ": " << row.Hand;
}

const std::vector<ConvSetting> kNone = {};
constexpr i32 kWest = 4;

std::vector<std::string> TheyRaise(const char* opening, const char* raise) { return {opening, "X", raise}; }

// Their contract is game.
const AnswerRow kGameRows[] = {
    {"void in their spades, seven solid hearts, two aces and 20: slam", ".AQJ8765.A32.K32", kWest, TheyRaise("1S", "4S"), kNone, "6H", true},
    {"the same not vulnerable: the four-level hold hands it on, the short strong hand cue bids", ".AQJ8765.A32.K32", kWest, TheyRaise("1S", "4S"), kNone, "5S"},
    {"balanced 12 with both sides vulnerable: double their spade game", "K32.Q432.K32.A32", kWest, TheyRaise("1S", "4S"), kNone, "X", true, true},
    {"the same not vulnerable: double with 9 to 12 points", "K32.Q432.K32.A32", kWest, TheyRaise("1S", "4S"), kNone, "X"},
    {"the same vulnerable against not: pass", "K32.Q432.K32.A32", kWest, TheyRaise("1S", "4S"), kNone, "P", true},
    {"four hearts over their preempt raised to game: hearts at the cheapest level", "32.KJ54.K432.Q32", kWest, TheyRaise("3S", "4S"), kNone, "5H"},
    {"four hearts and 14 over their raised spades: hearts", "32.AJ54.K432.KQ2", kWest, TheyRaise("1S", "4S"), kNone, "5H"},
    {"the same at the basic level: no major, pass", "32.AJ54.K432.KQ2", kWest, TheyRaise("1S", "4S"), {{"Advanced", 0}}, "P"},
    {"three hearts and 20 over their raised weak two: hearts", "AK2.KJ5.AK32.K32", kWest, TheyRaise("2S", "4S"), kNone, "5H"},
    {"ten points over their raised weak two: double", "32.KJ54.A432.Q32", kWest, TheyRaise("2S", "4S"), kNone, "X"},
    {"seven points over their raised weak two: pass", "32.KJ54.J432.Q32", kWest, TheyRaise("2S", "4S"), kNone, "P"},
};

INSTANTIATE_TEST_SUITE_P(GameReached, AnswerOverRhoBid, ::testing::ValuesIn(kGameRows), AnswerRowName);

// Below game: the modern answer over their 2NT, the weak hands, the ace
// ask and the major over their suit.
const AnswerRow kBelowGameRows[] = {
    {"modern answer over their 2NT, few losers: diamonds at the four level", "2.32.AK2.AQJ5432", kWest, TheyRaise("1H", "2N"), {{"ModernTkOutResponseF", 1}}, "4D"},
    {"modern answer, a six-card suit and 17 or 18 half losers: diamonds at the cheapest level", "Q2.32.K32.QJ5432", kWest, TheyRaise("1H", "2N"), {{"ModernTkOutResponseF", 1}}, "3D"},
    {"modern answer, many losers: pass", "432.432.K32.J432", kWest, TheyRaise("1H", "2N"), {{"ModernTkOutResponseF", 1}}, "P"},
    {"a weak hand with no suit: pass", "5432.432.5432.32", kWest, TheyRaise("1H", "2H"), kNone, "P"},
    {"four spades, two aces and 17 over their weak two: ask for aces", "AKJ2.2.AQ32.K432", kWest, TheyRaise("2H", "3H"), kNone, "4N"},
    {"four spades and 7 over their raised hearts: spades at the cheapest level", "KJ32.32.Q432.432", kWest, TheyRaise("1H", "2H"), kNone, "2S"},
    {"four spades and 12: one level above the contract", "KJ32.32.A432.K32", kWest, TheyRaise("1H", "2H"), kNone, "3S"},
    {"four spades and 14: game", "KJ32.32.AQ32.K32", kWest, TheyRaise("1H", "2H"), kNone, "4S"},
    {"four hearts and 6 below their spades: pass", "32.KJ32.J432.432", kWest, TheyRaise("1S", "2S"), kNone, "P"},
};

INSTANTIATE_TEST_SUITE_P(BelowGame, AnswerOverRhoBid, ::testing::ValuesIn(kBelowGameRows), AnswerRowName);

// The answers to partner's take-out double, the responsive doubles and the
// three-level competition.
const AnswerRow kCompetitiveRows[] = {
    {"long in their diamonds: the unbid clubs", "2.32.KJ32.KQ9876", kWest, TheyRaise("1D", "1H"), kNone, "2C"},
    {"no modern answer over their 2NT: the good long diamonds without a major", "432.4.K32.AQJ432", kWest, TheyRaise("1H", "2N"), kNone, "3D"},
    {"five good clubs and no major over their spades: the clubs", "32.432.AQJ54.432", kWest, TheyRaise("1S", "2S"), kNone, "3C"},
    {"four spades and 12 over their minors: a jump in spades", "KJ32.Q32.A32.K32", kWest, TheyRaise("1C", "1D"), kNone, "2S"},
    {"four spades and 6 over their minors: spades at the cheapest level", "K432.Q32.32.5432", kWest, TheyRaise("1C", "1D"), kNone, "1S"},
    {"both minors over their agreed hearts: responsive double", "2.32.QJ432.K5432", kWest, TheyRaise("1H", "2H"), kNone, "X", false, false, AnswerSeats::Plain, 'h'},
    {"four clubs and five diamonds over their raised weak two: responsive double", "A2.32.KJ43.KJ432", kWest, TheyRaise("2H", "3H"), kNone, "X", false, false, AnswerSeats::Plain, 'h'},
    {"balanced 16 with three good spades over their raised weak two: the minor", "KJ2.32.AQ32.KQ32", kWest, TheyRaise("2H", "3H"), kNone, "4C"},
    {"three good spades and 10 over their raised weak two: game in spades", "KJ2.32.Q432.K432", kWest, TheyRaise("2H", "3H"), kNone, "4S"},
    {"three good hearts and 9 points below their raised spades: responsive double", "32.KJ2.Q4322.K43", kWest, TheyRaise("2S", "3S"), kNone, "X", false, false, AnswerSeats::Plain, 's'},
    {"seven points at the three level: pass", "432.32.KJ32.Q432", kWest, TheyRaise("2H", "3H"), kNone, "P"},
    {"a good six-card club suit below their hearts and 12: clubs at the four level", "Q2.32.AQJ432.432", kWest, TheyRaise("2H", "3H"), kNone, "4C"},
    {"four good hearts at the three level and 11: double", "32.KQT9.A432.Q32", kWest, TheyRaise("2H", "3H"), kNone, "X"},
};

INSTANTIATE_TEST_SUITE_P(Competitive, AnswerOverRhoBid, ::testing::ValuesIn(kCompetitiveRows), AnswerRowName);

// A double the auction does not allow is never made: their redouble of
// partner's second double leaves the penalty doubles with 9 to 12 points
// and with ten to a pass, where the call maker would double a redoubled
// contract.
TEST(AnswerOverRhoBidDoubles, NoDoubleOfTheirRedoubledContract)
{
    PrefsRestore keep;
    const AnswerRow row{"balanced 12 over their redoubled spade game", "K32.Q432.K32.A32", kWest,
                        {"2S", "X", "4S", "P", "P", "X", "XX"}, kNone, "P"};
    EXPECT_EQ(AnswerOf(row), "P");
}

TEST(AnswerOverRhoBidDoubles, ResponsiveDoubleRaisesItsAlert)
{
    PrefsRestore keep;
    ResponsiveDblAlert = false;
    const AnswerRow row{"both minors over their agreed hearts", "2.32.QJ432.K5432", kWest, TheyRaise("1H", "2H"), kNone, "X", false, false, AnswerSeats::Plain, 'h'};
    EXPECT_EQ(AnswerOf(row), "X");
    EXPECT_TRUE(ResponsiveDblAlert);
}

} // namespace
