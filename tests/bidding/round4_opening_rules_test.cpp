// The round-four decider's first rules at the side's fifth call: the grand
// slam over partner's 6NT after a jump shift in an inverted-minor auction.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/bidding/round4_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct OpeningRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    WideChar Agreed;
    const char* Expected;
};

void PrintTo(const OpeningRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<OpeningRow>;

class Round4Opening : public ::testing::TestWithParam<OpeningRow> {};

TEST_P(Round4Opening, MakesTheCallItsRowSays)
{
    const OpeningRow& row = GetParam();
    Round4Marks marks;
    marks.Agreed = row.Agreed;
    EXPECT_EQ(NorthsFifthCall(row.Hand, row.Calls, row.Convs, marks), row.Expected) << row.Name << ": " << row.Hand;
}

// 1D, the inverted raise, North's jump shift in hearts, partner's 6NT.
const std::vector<std::string> kInvertedThenSixNotrump = {"1D", "P", "2D", "P", "3HJ", "P", "6N", "P"};

const std::vector<ConvSetting> kInvertedMinors = {{"VelInvMinorR", 1}};

const OpeningRow kRows[] = {
    {"all four kings and a queen: the grand slam in notrump", "K54.KQ2.K2.KJ432", kInvertedThenSixNotrump, kInvertedMinors,
     'd', "7N"},
    {"three kings: partner's 6NT stands", "A54.KQ2.K2.KJ432", kInvertedThenSixNotrump, kInvertedMinors, 'd',
     "P"},
};
INSTANTIATE_TEST_SUITE_P(Rules, Round4Opening, ::testing::ValuesIn(kRows), RowName);

} // namespace
