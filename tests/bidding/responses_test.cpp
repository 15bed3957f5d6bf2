// The partnership's second call from fixed hands and auctions: the answer to
// partner's one-level opening (new suits, notrump, raises of every kind by
// the convention switches), the answer to partner's overcall, and the
// opener's rebid when the opponents intervene. Each row gives the hand, the
// dealer, the calls before the seat to act and the switches changed from
// their defaults (limit raises, inverted minors, Jacoby 2NT, splinters,
// Drury and negative doubles all on).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/conventions.h"
#include "core/prefs.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ResponseRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

void PrintTo(const ResponseRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<ResponseRow>;

class Responses : public ::testing::TestWithParam<ResponseRow> {};

TEST_P(Responses, CallsAsTheRulesSay)
{
    const ResponseRow& row = GetParam();
    SetConvs(row.Convs);
    EXPECT_EQ(CallAfter(row.Hand, row.Dealer, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
}

const std::vector<ConvSetting> kNoLimitRaises = {{"LmtRF", 0}};
const std::vector<ConvSetting> kNoInvertedMinors = {{"VelInvMinorR", 0}};
const std::vector<ConvSetting> kNoJacoby = {{"Jacoby2NT", 0}};
const std::vector<ConvSetting> kNoSplinters = {{"SplinterF", 0}};
const std::vector<ConvSetting> kNoDrury = {{"DruryF", 0}};
const std::vector<ConvSetting> kNoNegativeDoubles = {{"NegDblF", 0}};

// North (dealer 1) opens and East passes: South answers.
const ResponseRow kOpeningAnswers[] = {
    // New suits and notrump.
    {"four spades over 1H, 8 points", "KJ64.32.Q852.943", 1, {"1H", "P"}, {}, "1S"},
    {"four hearts over 1C, up the line", "K32.KJ64.852.943", 1, {"1C", "P"}, {}, "1H"},
    {"two over one: five clubs, 13 points", "K3.Q4.AKJ52.9432", 1, {"1S", "P"}, {}, "2C"},
    {"jump shift: seven solid spades, singleton ace, three aces", "AKQJ432.32.A.A43", 1, {"1H", "P"}, {}, "2S"},
    {"jump shift to three: seven solid hearts over 1S", "A.AKQJ432.32.AK3", 1, {"1S", "P"}, {}, "3H"},
    {"2NT over 1D: balanced 12", "KJ3.Q42.KJ52.Q43", 1, {"1D", "P"}, {}, "2N"},
    {"3NT over 1C: balanced 13", "Q32.K43.K52.AQ42", 1, {"1C", "P"}, {}, "3N"},
    {"1NT over 1S: 8 points, no fit, no four-card suit to show", "Q3.K942.J853.Q32", 1, {"1S", "P"}, {}, "1N"},
    {"nothing to say: pass", "9432.32.8532.932", 1, {"1H", "P"}, {}, "P"},
    // Raises of a major.
    {"single raise: four hearts, 6 points", "K32.Q843.J52.932", 1, {"1H", "P"}, {}, "2H"},
    {"four hearts, 11 points, a flat hand: the major raised at the cheapest level", "K32.QJ43.J52.A32", 1, {"1H", "P"}, {}, "2H"},
    {"no limit raises: the same hand raises once", "K32.QJ43.J52.A32", 1, {"1H", "P"}, kNoLimitRaises, "2H"},
    {"preemptive raise: five hearts, a singleton, 4 points", "3.Q9843.Q8532.32", 1, {"1H", "P"}, {}, "4H"},
    {"Jacoby 2NT: four spades, 15 points", "KQ43.A32.KJ5.Q32", 1, {"1S", "P"}, {}, "2N"},
    {"no Jacoby: the same hand bids game in notrump", "KQ43.A32.KJ5.Q32", 1, {"1S", "P"}, kNoJacoby, "3N"},
    {"splinter: four spades, singleton diamond", "KQ43.A432.KJ52.3", 1, {"1S", "P"}, {}, "4D"},
    {"no splinters: the same hand goes by Jacoby", "KQ43.A432.KJ52.3", 1, {"1S", "P"}, kNoSplinters, "2N"},
    // Raises of a minor.
    {"inverted minor: five diamonds, 13 points", "K32.Q4.A52.KJ932", 1, {"1D", "P"}, {}, "2D"},
    {"inverted minor: six diamonds, 4 points, preemptive", "32.54.852.KJ9432", 1, {"1D", "P"}, {}, "3D"},
    {"no inverted minors: the strong hand jumps", "K32.Q4.A52.KJ932", 1, {"1D", "P"}, kNoInvertedMinors, "3D"},
    // A passed hand facing a third-seat opening.
    {"Drury: passed hand, four hearts, 11 points", "K32.QJ43.J52.A32", 3, {"P", "P", "1H", "P"}, {}, "2C"},
    {"no Drury: the passed hand raises once", "K32.QJ43.J52.A32", 3, {"P", "P", "1H", "P"}, kNoDrury, "2H"},
    {"passed hand, 8 points: 1NT", "Q3.K942.J853.Q32", 3, {"P", "P", "1S", "P"}, {}, "1N"},
    // Over interference.
    {"jump raise over a 1S overcall: four hearts, 6 points", "K32.Q843.J52.932", 1, {"1H", "1S"}, {}, "3H"},
    {"negative double of 1S: four hearts, 8 points", "32.KJ94.932.KJ52", 1, {"1C", "1S"}, {}, "X"},
    {"negative double of 1S over partner's 1D", "32.KJ94.QJ52.932", 1, {"1D", "1S"}, {}, "X"},
    {"no negative doubles: the same hand passes", "32.KJ94.932.KJ52", 1, {"1C", "1S"}, kNoNegativeDoubles, "P"},
    {"four spades over 1C-1H: the negative double", "KJ93.32.Q52.K932", 1, {"1C", "1H"}, {}, "X"},
    {"over a take-out double: preemptive jump raise", "32.Q9843.J52.932", 1, {"1H", "X"}, {}, "3H"},
};
INSTANTIATE_TEST_SUITE_P(OpeningAnswer, Responses, ::testing::ValuesIn(kOpeningAnswers), RowName);

// East (dealer 2) opens 1C, South overcalls, West passes: North advances.
const ResponseRow kOvercallAnswers[] = {
    {"raise of partner's 1H: four hearts, 6 points", "K32.Q843.J52.932", 2, {"1C", "1H", "P"}, {}, "2H"},
    {"own long spades over partner's 1H", "KQJ962.3.852.K32", 2, {"1C", "1H", "P"}, {}, "1S"},
    {"cue bid: four hearts, 14 points", "A32.K843.A52.K32", 2, {"1C", "1H", "P"}, {}, "2C"},
    {"cue bid over partner's 1S", "K843.A32.A52.K32", 2, {"1C", "1S", "P"}, {}, "2C"},
    {"a doubleton in partner's suit, 11 points, their clubs stopped: notrump by points", "K32.Q4.Q532.KJ32", 2, {"1C", "1H", "P"}, {}, "1N"},
};
INSTANTIATE_TEST_SUITE_P(OvercallAnswer, Responses, ::testing::ValuesIn(kOvercallAnswers), RowName);

// Weak-to-medium answers chosen by partner's suit: a new suit kept or
// turned into notrump, and the 1NT answer to 1S that asks for a pass.
const ResponseRow kAnswersByPartnersSuit[] = {
    {"1D over 1C stands with four diamonds headed by the jack", "Q32.K32.Q32.J854", 1, {"1C", "P"}, {{"Advanced", 0}},
     "1D"},
    {"1D over 1C with four small diamonds and no major becomes 1NT", "Q32.K32.Q32.9854", 1, {"1C", "P"},
     {{"Advanced", 0}}, "1N"},
    {"1NT over 1S with 5 points by an unpassed hand is a pass", "32.32.K9432.Q832", 1, {"1S", "P"}, {}, "P"},
    {"1NT over 1S with 6 points stands", "32.32.K9432.QJ32", 1, {"1S", "P"}, {}, "1N"},
};
// These rows start from the default switches and put them back after.
class AnswersByPartnersSuit : public ::testing::TestWithParam<ResponseRow> {};

TEST_P(AnswersByPartnersSuit, CallsAsTheRulesSay)
{
    PrefsRestore keep;
    const ResponseRow& row = GetParam();
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs(row.Convs);
    EXPECT_EQ(CallAfter(row.Hand, row.Dealer, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
}
INSTANTIATE_TEST_SUITE_P(Rows, AnswersByPartnersSuit, ::testing::ValuesIn(kAnswersByPartnersSuit), RowName);

// North opens 1H, East overcalls 2C, both pass: North rebids.
const ResponseRow kOpenerRebids[] = {
    {"strong and short in clubs: reopening double", "AK3.AKJ43.4.KJ32", 1, {"1H", "2C", "P", "P"}, {}, "X"},
    {"minimum with club length: pass", "K3.KJ943.Q4.Q432", 1, {"1H", "2C", "P", "P"}, {}, "P"},
};
INSTANTIATE_TEST_SUITE_P(OpenerRebid, Responses, ::testing::ValuesIn(kOpenerRebids), RowName);

// The first rules of the second call: a solid seven-card suit with no loser,
// the penalty double of the opponents' game after partner's two-level
// overcall as a passed hand, and passed hands after four opposing bids.
const ResponseRow kFirstRules[] = {
    {"no loser, seven solid spades over their 2C: grand slam", "AKQJ432.AKQ.AK.A", 1, {"1H", "2C"}, {}, "7S"},
    {"passed partner overcalled 2C, their 4S: penalty double", "K92.A43.K8532.Q4", 1,
     {"P", "P", "P", "1S", "2C", "4S"}, {}, "X"},
    {"both passed, four opposing bids: pass even with values", "A93.K52.QJ4.8532", 1,
     {"P", "1C", "P", "1D", "P", "1H", "P", "1S", "P", "2C"}, {}, "P"},
};
INSTANTIATE_TEST_SUITE_P(FirstRules, Responses, ::testing::ValuesIn(kFirstRules), RowName);

// Strong hands after the opponents' three-level opening and partner's pass.
const ResponseRow kOverPreempts[] = {
    {"balanced 22 with two heart stoppers: 3NT", "AQ3.KQ3.AK32.KJ3", 4, {"3H", "P", "P"}, {}, "3N"},
};
INSTANTIATE_TEST_SUITE_P(OverPreempt, Responses, ::testing::ValuesIn(kOverPreempts), RowName);

} // namespace
