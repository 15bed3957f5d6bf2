// The advancer's answers to partner's overcall before the main run, from
// fixed hands and auctions: partner's notrump over an opposing weak two
// (notrump, the transfer, the cue-bid Stayman), partner's two-suited call
// handed to its answer, the support of partner's suit, and the hands of
// five to seven points that always end in a call, and the constructive
// values when partner has not jump-shifted (eight points, after a weak two),
// the answer to partner's jump overcall, and the first group of the main run
// (a very long suit, partner's 3NT over a pre-empt, the weak four-card raise)
// its second group (the cue bid with ten, a new suit of the bidder's own),
// and its third (the minimum raise with four-card support).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;  // from West, the dealer
    const char* Expected;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<Row>;

class OvercallAnswerSupport : public ::testing::TestWithParam<Row> {};

TEST_P(OvercallAnswerSupport, CallsAsTheRulesSay)
{
    const Row& row = GetParam();
    EXPECT_EQ(CallAfter(row.Hand, 4, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
}

// West opens a weak 2S, North overcalls 2NT, East passes: South answers.
const std::vector<std::string> kOverTheirWeakTwo = {"2S", "2N", "P"};

const Row kAfterWeakTwo[] = {
    {"balanced ten: game in notrump", "K32.Q32.KJ32.Q32", kOverTheirWeakTwo, "3N"},
    {"nine points, four diamonds and no four-card major: game in notrump", "32.K32.KJ32.Q432", kOverTheirWeakTwo, "3N"},
    {"five hearts, nine points: the transfer", "32.KJ932.K32.Q32", kOverTheirWeakTwo, "3D"},
    {"four hearts to the ace, twelve points: the cue-bid Stayman", "32.AQ32.KJ32.Q32", kOverTheirWeakTwo, "3S"},
};
INSTANTIATE_TEST_SUITE_P(AfterWeakTwo, OvercallAnswerSupport, ::testing::ValuesIn(kAfterWeakTwo), RowName);

const Row kPartnersSuit[] = {
    {"partner's 2NT over 1C: the longer of the suits it shows", "A9432.K2.32.Q432", {"1C", "2N", "P"}, "3D"},
    {"four spades, six points after partner's weak 2S: the raise", "QJ32.32.9432.K32", {"1C", "2S", "P"}, "3S"},
    {"four spades, five points, they bid again: pass", "Q932.32.9432.K32", {"1D", "1S", "2D"}, "P"},
};
INSTANTIATE_TEST_SUITE_P(PartnersSuit, OvercallAnswerSupport, ::testing::ValuesIn(kPartnersSuit), RowName);

const Row kWeakValues[] = {
    {"four spades, five points after 1D-1S: the simple raise", "Q432.9432.K32.32", {"1D", "1S", "P"}, "2S"},
    {"three spades to the queen, seven in all after 1D-1S: the raise", "Q32.9432.K32.932", {"1D", "1S", "P"}, "2S"},
    {"four hearts, five points, they bid again at two: pass", "J2.Q432.9432.Q32", {"1C", "1H", "2C"}, "P"},
    {"five hearts, not vulnerable, over their 4S: five hearts", "32.K9432.Q432.32", {"1S", "2H", "4S"}, "5H"},
    {"four hearts and a singleton over their 4S: pass", "2.K432.Q432.J432", {"1S", "2H", "4S"}, "P"},
};
INSTANTIATE_TEST_SUITE_P(WeakValues, OvercallAnswerSupport, ::testing::ValuesIn(kWeakValues), RowName);

const Row kConstructive[] = {
    {"eight points, three spades after 1D-1S: the raise", "K32.Q432.K32.932", {"1D", "1S", "P"}, "2S"},
    {"nine points, four clubs after their weak 2H and partner's 3C: the raise", "K32.32.Q432.KJ32", {"2H", "3C", "P"}, "4C"},
    {"nine points, three spades after their weak 2H and partner's 2S: the raise", "A32.432.Q432.K32", {"2H", "2S", "P"}, "3S"},
};
INSTANTIATE_TEST_SUITE_P(Constructive, OvercallAnswerSupport, ::testing::ValuesIn(kConstructive), RowName);

const Row kJumpOvercall[] = {
    {"four spades, ten points after partner's weak jump to 2S: the raise", "K432.A32.Q32.432", {"1C", "2S", "P"}, "3S"},
};
INSTANTIATE_TEST_SUITE_P(JumpOvercall, OvercallAnswerSupport, ::testing::ValuesIn(kJumpOvercall), RowName);

const Row kMainRunFirstGroup[] = {
    {"nine hearts to the ace-queen-jack after 1D-1S: four hearts", "2.AQJT98765.K2.2", {"1D", "1S", "P"}, "4H"},
    {"six good spades opposite partner's 3NT over their 3H: the major", "KQJ932.32.432.32", {"3H", "3N", "P"}, "4S"},
    {"a flat seven opposite partner's 3NT over their 3H: pass", "32.K32.Q432.J432", {"3H", "3N", "P"}, "P"},
    {"four spades, nine points after 1D-1S: the simple raise", "K432.A32.Q32.432", {"1D", "1S", "P"}, "2S"},
};
INSTANTIATE_TEST_SUITE_P(MainRunFirstGroup, OvercallAnswerSupport, ::testing::ValuesIn(kMainRunFirstGroup), RowName);

const Row kMainRunSecondGroup[] = {
    {"three spades, ten points after 1D-1S: the cue bid", "K32.A32.K432.432", {"1D", "1S", "P"}, "2D"},
    {"five good spades, ten points after 1C-1D: the spades", "AQJ32.K2.432.432", {"1C", "1D", "P"}, "1S"},
};
INSTANTIATE_TEST_SUITE_P(MainRunSecondGroup, OvercallAnswerSupport, ::testing::ValuesIn(kMainRunSecondGroup), RowName);

const Row kMainRunThirdGroup[] = {
    {"four clubs, eleven points after 1S-2C: the raise", "K3.Q32.A532.Q432", {"1S", "2C", "P"}, "3C"},
    {"four clubs, fifteen points after 1S-2C: the jump raise", "K3.Q32.AJ32.KQ32", {"1S", "2C", "P"}, "4C"},
};
INSTANTIATE_TEST_SUITE_P(MainRunThirdGroup, OvercallAnswerSupport, ::testing::ValuesIn(kMainRunThirdGroup), RowName);

} // namespace
