// The late call of a side that doubled for take-out: each row deals the
// hand, scripts the auction (the double among the calls), sets the side's
// flag where the row says so and runs the call, which must make exactly one
// call.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LateRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer
    bool SideFlag;
    const char* Expected;
};

void PrintTo(const LateRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<LateRow>;

class LateTakeoutDoubleCall : public ::testing::TestWithParam<LateRow> {};

TEST_P(LateTakeoutDoubleCall, CallsAsTheRulesSay)
{
    const LateRow& row = GetParam();
    PrefsRestore keep;
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (row.SideFlag) SetSideFlag(true);
    const i32 count = RecordedCallCount();
    LateTkOutDblCall();
    EXPECT_EQ(RecordedCallCount(), count + 1) << row.Name << ": exactly one call";
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
}

// East opens 1H, South doubles, North answers 2S, South bids 3H (the side's
// third bid), North 3S: South calls.
const std::vector<std::string> kThirdHeartsPartnerSpades = {"1H", "X", "P", "2S", "P", "3H", "P", "3S", "P"};
// East opens 1H, South doubles, North answers 2D, South bids 3D, North 4D.
const std::vector<std::string> kDiamondsRepeated = {"1H", "X", "P", "2D", "P", "3D", "P", "4D", "P"};
// ... and North's game in spades.
const std::vector<std::string> kPartnersGame = {"1H", "X", "P", "2S", "P", "3S", "P", "4S", "P"};

const LateRow kRows[] = {
    {"game reached: pass whatever the points", "AKQ3.32.AKJ2.KQ2", 2, kPartnersGame, false, "P"},
    {"four spades and four hearts: the third-bid suit, cheapest", "KQ43.AKJ4.32.Q32", 2, kThirdHeartsPartnerSpades,
     false, "4H"},
    {"five spades beside four hearts: partner's suit, cheapest", "KQ432.AKJ4.32.Q3", 2, kThirdHeartsPartnerSpades,
     false, "4S"},
    {"the side's flag: game in the chosen major", "KQ43.AKJ4.32.Q32", 2, kThirdHeartsPartnerSpades, true, "4H"},
    {"12 points, partner's diamonds repeated: five diamonds", "K43.32.Q432.KJ32", 2, kDiamondsRepeated, false, "5D"},
    {"12 points, side flag clear, nothing fits: pass", "KQ43.J432.Q32.K3", 2, kThirdHeartsPartnerSpades, false, "P"},
};
INSTANTIATE_TEST_SUITE_P(LateCall, LateTakeoutDoubleCall, ::testing::ValuesIn(kRows), RowName);

} // namespace
