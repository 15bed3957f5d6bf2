// The later rules of the fourth call after partner's pass, from fixed hands
// after fixed auctions that end in partner's pass (hands are written
// spades.hearts.clubs.diamonds; North deals, opens and acts).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LaterRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;  // the call made, "P" the pass chosen
    WideChar Agreed = 'b'; // the side's agreed strain, as the earlier calls' rules record it
};

void PrintTo(const LaterRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class PartnerPassedLater : public ::testing::TestWithParam<LaterRow> {};

TEST_P(PartnerPassedLater, DecidesByTheRuleNamed)
{
    const LaterRow& row = GetParam();
    SetConvs({{"SupportDbF", 0}, {"ACOLF", 0}, {"Advanced", 1}});
    SetUpTurn(row.Hand, kNorth, row.Calls);
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    const i32 before = RecordedCallCount();
    bool done = false;
    PartnerPassedDecider(done);
    const i32 made = RecordedCallCount() - before;
    if (done) {
        EXPECT_EQ(made, 0);  // the pass is left to the caller
        EXPECT_EQ(std::string("P"), row.Expected) << "HCP " << HCP << ", adjusted " << AdjPts;
    } else {
        EXPECT_EQ(made, 1);  // exactly one call
        EXPECT_EQ(LastCallText(), row.Expected) << "HCP " << HCP << ", adjusted " << AdjPts;
    }
}

// Their game over the side's hearts, partner silent since the raise.
const std::vector<std::string> kTheirSpadeGame = {"1H", "1S", "2H", "3S", "4H", "4S", "P", "P"};
// Partner's negative double of their hearts, the opener's spades, their raise.
const std::vector<std::string> kNegativeDoubleThenRaise = {"1C", "1H", "XN", "P", "1S", "2H", "P", "P"};
// Partner's negative double of their clubs, the opener's diamonds, their raise.
const std::vector<std::string> kNegativeDoubleOfClubs = {"1S", "2C", "XN", "P", "2D", "3C", "P", "P"};

// Partner's raise of the hearts, their spades at three over the side's.
const std::vector<std::string> kTheirThreeSpades = {"1H", "1S", "2H", "2S", "3H", "3S", "P", "P"};

const LaterRow kRows[] = {
    // The agreed major with slam values over their three-level contract;
    // a minimum hand leaves it to the exit's pass.
    {"AgreedHeartsWithTwentyTwo", "AK.AKQJ32.AK2.32", kTheirThreeSpades, "4H", 'h'},
    {"MinimumHandPasses", "32.AQ432.K32.Q32", kTheirThreeSpades, "P", 'h'},
    // Four of their trumps headed by the jack: the penalty double, booked
    // as the side's fourth bid; no other call follows.
    {"FourOfTheirTrumpsDouble", "QJ32.AKJ32.32.32", kTheirSpadeGame, "X"},
    {"ShortInTheirTrumpsPass", "2.AKJ432.Q432.32", kTheirSpadeGame, "P"},
    // Partner's negative double showed spades: the fit at the cheapest level.
    {"SpadesAgainAfterNegativeDouble", "AQ32.2.AK432.Q32", kNegativeDoubleThenRaise, "2S"},
    // A six-card major of the opening after partner's negative double.
    {"LongSpadesAfterNegativeDouble", "AKQ432.2.32.AQ32", kNegativeDoubleOfClubs, "3S"},
};

INSTANTIATE_TEST_SUITE_P(Rows, PartnerPassedLater, ::testing::ValuesIn(kRows), RowNameOf<LaterRow>);

} // namespace
