// The third-call decider's sections after the opponents' notrump overcall,
// from a fixed hand and auction: North opened, East came in with notrump.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "core/auction_record.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct SectionRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

void PrintTo(const SectionRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<SectionRow>;

class AfterTheirNotrump : public ::testing::TestWithParam<SectionRow> {};

TEST_P(AfterTheirNotrump, MakesOneCallAndEndsTheDecider)
{
    const SectionRow& row = GetParam();
    ResetDoubleState();
    SetConvs({{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"LmtRF", 0}, {"TwoWeakBidF", 0}});
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, 1, row.Calls);
    PassChosenF = false;
    const i32 before = RecordedCallCount();
    ThirdCallDecider();
    ASSERT_EQ(RecordedCallCount(), before + 1) << row.Name;
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
}

const SectionRow kRows[] = {
    {"over their unusual 2NT four hearts raise partner", "AKJ54.KQ54.A2.32", {"1S", "2N", "3H", "P"}, {}, "4H"},
    {"over their unusual 2NT three clubs raise partner", "AKJ54.K54.Q43.32", {"1S", "2N", "3C", "P"}, {}, "4C"},
    {"with limit raises the three-level minor agrees the major", "AKJ54.K54.Q43.32", {"1S", "2N", "3C", "P"},
     {{"LmtRF", 1}}, "3S"},
    {"partner doubled their 3NT: pass", "AK2.K32.32.AQJ54", {"1D", "3N", "X", "P"}, {}, "P"},
    {"partner passed their 3NT: double it", "AK2.K32.32.AQJ54", {"1D", "3N", "P", "P"}, {}, "X"},
};
INSTANTIATE_TEST_SUITE_P(Rows, AfterTheirNotrump, ::testing::ValuesIn(kRows), RowName);

} // namespace
