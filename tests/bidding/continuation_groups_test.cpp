// The continuation of the second call, group by group, from fixed hands and
// auctions: the limit raises and raises over pre-empts, the answers over a
// low overcall, the competitive block, balanced answers to partner's minor,
// the four-card hands with the chooser's corrections, the new suits over
// partner's minor, the hands of ten or more and the closing rules. Each row
// runs the continuation as the second-call decider would and checks what it
// chose (strain and level), the pass it asked for, or the call it made.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/responses/continuation.h"
#include "core/auction_record.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    // What the continuation did: "made 4S" (a call it entered itself),
    // "pass" (it asked the seat to pass), "3H" (it chose three hearts; the
    // level '1' reads as the cheapest level and is written "1H" for any
    // strain), "-" (nothing chosen).
    const char* Outcome;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<Row>;

std::string StrainText(WideChar strain)
{
    switch (strain) {
    case 't': return "N";
    case 's': return "S";
    case 'h': return "H";
    case 'd': return "D";
    case 'c': return "C";
    default: return "?";
    }
}

std::string RunContinuation(const Row& row)
{
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    const i32 before = RecordedCallCount();
    bool done = false, contF9 = false, ownLevel = false, raiseMade = false, passWanted = false, callMade = false,
         ntAnswer = false;
    WideChar strain = 'b';
    SecondCallContinuation(3, done, contF9, ownLevel, raiseMade, passWanted, callMade, ntAnswer, strain);
    if (RecordedCallCount() > before) return "made " + LastCallText();
    if (passWanted || PassChosenF) return "pass";
    if (!done) return "-";
    return std::string(1, static_cast<char>(Auction.NewLevel)) + StrainText(strain);
}

class ContinuationGroups : public ::testing::TestWithParam<Row> {};

TEST_P(ContinuationGroups, DecideAsTheRulesSay)
{
    const Row& row = GetParam();
    EXPECT_EQ(RunContinuation(row), row.Outcome) << row.Name << ": " << row.Hand;
}

// North deals and opens; South answers after East's call.
const Row kLimitRaisesAndPreempts[] = {
    {"ten points, four hearts over their 1S: the cue-bid limit raise", "32.KJ43.A52.Q432", 1, {"1H", "1S"}, {}, "made 2S"},
    {"the same hand without limit raises: the jump raise", "32.KJ43.A52.Q432", 1, {"1H", "1S"}, {{"LmtRF", 0}}, "3H"},
    {"four spades over their jump to 3D: the raise to game", "KJ43.K52.32.Q432", 1, {"1S", "3D"}, {}, "made 4S"},
};
INSTANTIATE_TEST_SUITE_P(LimitRaises, ContinuationGroups, ::testing::ValuesIn(kLimitRaisesAndPreempts), RowName);

const Row kOverAnOvercall[] = {
    {"nine points over their 1NT overcall: penalty double", "K432.32.KJ52.Q32", 1, {"1H", "1N"}, {}, "made X"},
    {"four spades over 1C-1H: negative double", "KJ93.32.Q52.K932", 1, {"1C", "1H"}, {}, "made X"},
    {"balanced fourteen with a spade stop over 1D-1S: 3NT", "K32.KQ3.QJ32.K32", 1, {"1D", "1S"}, {}, "3N"},
};
INSTANTIATE_TEST_SUITE_P(OverAnOvercall, ContinuationGroups, ::testing::ValuesIn(kOverAnOvercall), RowName);

const Row kCompetitiveBlock[] = {
    {"five spades, eleven points over 1D-2C: the major", "AQJ32.32.K52.932", 1, {"1D", "2C"}, {{"NegDblF", 0}}, "1S"},
    {"thirteen, four hearts over 1H-2C: the cue bid", "A2.KJ43.532.AQ32", 1, {"1H", "2C"}, {{"NegDblF", 0}}, "1C"},
    {"a good six-card spade suit over 1D-2C without negative doubles", "AKJ932.32.K2.932", 1, {"1D", "2C"}, {{"NegDblF", 0}}, "1S"},
    {"fourteen, five good hearts over 1C-1D: the long suit", "A2.AQJ32.K32.432", 1, {"1C", "1D"}, {{"NegDblF", 0}}, "1H"},
};
INSTANTIATE_TEST_SUITE_P(CompetitiveBlock, ContinuationGroups, ::testing::ValuesIn(kCompetitiveBlock), RowName);

const Row kBalancedMinors[] = {
    {"eleven, a doubleton heart over 1H-1C: the diamonds", "K32.Q4.Q532.KJ32", 2, {"1C", "1H", "P"}, {}, "1D"},
    {"twelve, balanced, no good diamonds over 1C: 2NT", "K32.QJ3.A432.Q32", 1, {"1C", "P"}, {}, "2N"},
    {"twelve with four good diamonds over 1C: the diamonds", "K32.Q32.A32.QJ32", 1, {"1C", "P"}, {}, "1D"},
    {"thirteen, flat, four diamonds over 1C: the diamonds proposed, nothing decided", "K32.Q32.A32.KJ32", 1, {"1C", "P"}, {}, "-"},
};
INSTANTIATE_TEST_SUITE_P(BalancedMinors, ContinuationGroups, ::testing::ValuesIn(kBalancedMinors), RowName);

const Row kFourCardHands[] = {
    {"eight points, no fit over 1S: forcing 1NT", "32.K432.Q432.K32", 1, {"1S", "P"}, {}, "1N"},
    {"ten points, four spades over 1C: 1S", "KJ32.Q32.K432.32", 1, {"1C", "P"}, {}, "1S"},
    {"four-four majors and sixteen over 1C: hearts", "AK32.KQ32.K32.32", 1, {"1C", "P"}, {}, "1H"},
};
INSTANTIATE_TEST_SUITE_P(FourCardHands, ContinuationGroups, ::testing::ValuesIn(kFourCardHands), RowName);

const Row kNewSuits[] = {
    {"five spades, eleven over 1D: the spades", "AQ932.K32.32.Q32", 1, {"1D", "P"}, {}, "1S"},
};
INSTANTIATE_TEST_SUITE_P(NewSuits, ContinuationGroups, ::testing::ValuesIn(kNewSuits), RowName);

const Row kTenOrMore[] = {
    {"limit values, four hearts, a flat hand over 1H: the four-card major", "K32.QJ43.J52.A32", 1, {"1H", "P"}, {}, "1H"},
    {"passed hand, four hearts, eleven over 1H: the raise", "K32.QJ43.J52.A32", 3, {"P", "P", "1H", "P"}, {{"DruryF", 0}}, "1H"},
    {"opener with twenty over their 4S after partner passed: double", "AKQ2.AKJ3.K32.32", 1, {"1H", "4S", "P", "P"}, {}, "made X"},
    {"opener with twelve over their 4S after partner passed: pass", "AK32.AKJ32.32.32", 1, {"1H", "4S", "P", "P"}, {}, "pass"},
    {"eleven, five clubs, a singleton spade over 1S: forcing 1NT", "3.K32.AQ832.Q432", 1, {"1S", "P"}, {}, "1N"},
};
INSTANTIATE_TEST_SUITE_P(TenOrMore, ContinuationGroups, ::testing::ValuesIn(kTenOrMore), RowName);

} // namespace
