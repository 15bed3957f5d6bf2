// Opener's third call after partner's negative double and partner's cue
// bid of their spades: South opens, West overcalls 1S, North doubles
// negatively, South rebids his suit, and North cue-bids 2S. Without a spade
// stopper South rebids the opening suit; the later answers (notrump with a
// stopper, raises and invitations) are the round's other rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;  // from South, the dealer
    const char* Expected;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<Row>;

class AfterPartnersNegativeDouble : public ::testing::TestWithParam<Row> {};

TEST_P(AfterPartnersNegativeDouble, OpenerAnswersPartnersNextCall)
{
    PrefsRestore restore;
    const Row& row = GetParam();
    SetUpTurn(row.Hand, kSouth, row.Calls);
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name;
}

const std::vector<std::string> kClubCue = {"1C", "1S", "XN", "P", "2C", "P", "2S", "P"};
const std::vector<std::string> kDiamondCue = {"1D", "1S", "XN", "P", "2D", "P", "2S", "P"};

const Row kRows[] = {
    {"no spade stopper rebids the clubs", "32.KQ3.AKJ32.Q32", kClubCue, "3C"},
    {"no spade stopper rebids the diamonds", "32.KQ3.Q32.AKJ32", kDiamondCue, "3D"},
    {"a bare queen of spades is no stopper", "Q2.KQ3.Q32.AKJ32", kDiamondCue, "3D"},
};

INSTANTIATE_TEST_SUITE_P(Rows, AfterPartnersNegativeDouble, ::testing::ValuesIn(kRows), RowName);

} // namespace
