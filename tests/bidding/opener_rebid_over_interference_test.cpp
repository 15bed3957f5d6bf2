// The opener's rebid after partner's negative double ("XN") of the
// opponents' overcall, from fixed hands and auctions: through the dispatcher
// where the rebid's own rules hand it a strain, and the routine on its own
// (the strain handed in given) for the steps a dispatched auction rarely
// reaches. North opens in every row.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/opener_rebid/opener_rebid_over_interference.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct InterferenceRow {
    const char* Name;
    const char* Hand;  // North's: spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;  // from North
    WideChar StrainIn;               // the strain handed in (the routine on its own)
    const char* Expected;
};

void PrintTo(const InterferenceRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<InterferenceRow>;

const std::vector<std::string> kOverTheirDiamonds = {"1C", "1D", "XN", "P"};
const std::vector<std::string> kOverTheirHearts = {"1C", "1H", "XN", "P"};
const std::vector<std::string> kOverTheirSpades = {"1H", "1S", "XN", "P"};
const std::vector<std::string> kTheirSpadeRaise = {"1C", "1S", "XN", "2S"};
const std::vector<std::string> kTheirDiamondsAtThree = {"1C", "1S", "XN", "3D"};

class RebidOverInterference : public ::testing::TestWithParam<InterferenceRow> {};

TEST_P(RebidOverInterference, CallsAsTheRulesSay)
{
    const InterferenceRow& row = GetParam();
    SetConvs({});
    EXPECT_EQ(CallAfter(row.Hand, 1, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
}

const InterferenceRow kOverTheirOneBid[] = {
    {"both majors, six hearts, fewer clubs than diamonds: the own suit stays", "32.AKJ432.32.K32", kOverTheirSpades, 'b',
     "2H"},
    {"19 balanced, their diamonds stopped: the notrump jump", "AK32.K2.AQ32.K32", kOverTheirDiamonds, 'b', "3N"},
    {"19 and no diamond stop: the cue bid", "AKJ2.K2.AKJ32.32", kOverTheirDiamonds, 'b', "2D"},
    {"17 with four spades: the jump in spades", "AKJ2.J2.AKJ32.32", kOverTheirDiamonds, 'b', "2S"},
};
INSTANTIATE_TEST_SUITE_P(OverTheirOneBid, RebidOverInterference, ::testing::ValuesIn(kOverTheirOneBid), RowName);

const InterferenceRow kAfterTheirSecondBid[] = {
    {"their raise, 24 points: game in the hearts", "A32.AKQ2.AKQ2.Q2", kTheirSpadeRaise, 'b', "4H"},
    {"their raise, 17 points: the hearts at the cheapest level", "A32.AQ32.KQ32.Q2", kTheirSpadeRaise, 'b', "3H"},
    {"their three diamonds, few losers: the hearts", "A32.AQ32.KQ32.32", kTheirDiamondsAtThree, 'b', "3H"},
    {"their raise, 13 points and many losers: the responsive double", "432.KJ32.AQ32.K2", kTheirSpadeRaise, 'b', "X"},
    {"their raise, a weak hand: nothing found, the pass", "432.QJ32.Q432.K2", kTheirSpadeRaise, 'b', "P"},
};
INSTANTIATE_TEST_SUITE_P(AfterTheirSecondBid, RebidOverInterference, ::testing::ValuesIn(kAfterTheirSecondBid), RowName);

// The routine on its own: the call made ("X") with " penalty" or
// " responsive", or the strain with the level written ('-' kept), or "-";
// then " no call" when it found none.
std::string RunAlone(const InterferenceRow& row)
{
    SetUpTurn(row.Hand, 1, row.Calls);
    PassChosenF = false;
    CallFlags = {};
    ResponsiveDblAlert = false;
    Auction.NewLevel = '-';
    bool decided = false;
    bool noCall = true;  // cleared on entry
    bool doubled = false;
    WideChar strain = row.StrainIn;
    const i32 before = RecordedCallCount();
    OpenerRebidOverInterference(decided, noCall, doubled, strain);
    EXPECT_LE(RecordedCallCount(), before + 1) << row.Name << ": at most one call";
    std::string out = "-";
    if (RecordedCallCount() > before) {
        out = LastCallText();
        if (doubled) out += " penalty";
        if (ResponsiveDblAlert) out += " responsive";
        EXPECT_FALSE(decided) << row.Name << ": a double is not a decided bid";
    } else if (decided) {
        out = std::string(1, static_cast<char>(strain)) + static_cast<char>(Auction.NewLevel);
    }
    if (noCall) out += " no call";
    return out;
}

class RebidOverInterferenceAlone : public ::testing::TestWithParam<InterferenceRow> {};

TEST_P(RebidOverInterferenceAlone, DecidesAsTheRulesSay)
{
    const InterferenceRow& row = GetParam();
    SetConvs({});
    EXPECT_EQ(RunAlone(row), row.Expected) << row.Name << ": " << row.Hand;
}

const InterferenceRow kAlone[] = {
    {"both majors, no four diamonds, no long suit: no working strain, the strong cue bid still decides",
     "AKQ32.A32.32.KQ2", kOverTheirSpades, 'h', "s1 no call"},
    {"a weak hand with their hearts held: the spades, the level kept", "KJ32.K32.J32.Q32", kOverTheirHearts, 's', "s-"},
    {"a weak hand with their diamonds held: notrump", "KJ32.J32.Q32.K32", kOverTheirDiamonds, 's', "t1"},
    {"a weak hand, their hearts unstopped: nothing decided, the routine ends", "KJ32.432.Q32.KQ2", kOverTheirHearts, 's',
     "-"},
    {"a strain that is no strain letter skips to the closing steps: notrump with their suit held",
     "KJ32.K32.Q32.A32", kOverTheirHearts, 'b', "t1"},
    {"the closing steps, no stop and five clubs: the first suit", "KJ32.2.QJ432.432", kOverTheirHearts, 'b', "c1"},
    {"the responsive double raises its alert, not the penalty mark", "432.KJ32.AQ32.K2", kTheirSpadeRaise, 'h',
     "X responsive"},
    {"their three diamonds, a good diamond holding, clubs handed in: the penalty double", "K3.K432.A32.AQJ2",
     kTheirDiamondsAtThree, 'c', "X penalty"},
    {"their three diamonds already doubled by partner: no second double, no call", "K3.K432.A32.AQJ2",
     {"1C", "1S", "XN", "3D", "P", "P", "X", "P"}, 'c', "- no call"},
    {"a weak hand, six clubs headed by the queen, one diamond: the long clubs after the negative double",
     "5432.2.QJ5432.2", kOverTheirDiamonds, 'h', "c-"},
    {"their four diamonds, 19 points and two diamonds: the penalty double comes first", "A2.AKQ32.KQJ2.32",
     {"1C", "1S", "XN", "4D"}, 'h', "X penalty"},
    {"their four diamonds, 19 points and one diamond: the hearts over their game", "A32.AKQ32.KQJ2.2",
     {"1C", "1S", "XN", "4D"}, 'h', "h1"},
};
INSTANTIATE_TEST_SUITE_P(Steps, RebidOverInterferenceAlone, ::testing::ValuesIn(kAlone), RowName);

} // namespace
