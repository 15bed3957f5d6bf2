// The round-four rules of a seat that overcalled, reached through the round
// dispatcher at the side's fifth call: the finished slam sequence's pass,
// the overcaller's raises of partner's major and of partner's last suit,
// the pass at game, and the last resorts between the side's suits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "core/state.h"
#include "tests/bidding/round4_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 kWestDeals = 4;

// West opens 1C, North overcalls 1S, South bids 2H, North 2S, South 3D.
const std::vector<std::string> kPartnersMajorThenDiamonds = {"1C", "1S", "P", "2H", "P", "2S", "P", "3D", "P"};
// West opens 1H, North overcalls 1S, South bids 2C, North 2S, South 3D.
const std::vector<std::string> kPartnersClubsThenDiamonds = {"1H", "1S", "P", "2C", "P", "2S", "P", "3D", "P"};
// West opens 1C, North overcalls 1S, South bids 2H, North 2S, South 4H.
const std::vector<std::string> kPartnersHeartGame = {"1C", "1S", "P", "2H", "P", "2S", "P", "4H", "P"};

struct OvercallerRow {
    const char* rule;
    const char* hand;
    const std::vector<std::string>* calls;
    const char* expected;
};

class Round4Overcaller : public ::testing::TestWithParam<OvercallerRow> {};

TEST_P(Round4Overcaller, MakesTheRulesCall)
{
    const OvercallerRow& row = GetParam();
    EXPECT_EQ(NorthsFifthCall(row.hand, *row.calls, {}, {}, kWestDeals), row.expected) << row.rule;
}

const OvercallerRow kRows[] = {
    // Partner's own major, supported: raised though diamonds fit too.
    {"raise of partner's major", "AQJ65.K432.2.KJ4", &kPartnersMajorThenDiamonds, "3H"},
    // No major of partner's: partner's last suit, three to the king-jack,
    // before the clubs of partner's first answer.
    {"support in partner's suit", "AQJ65.2.K432.KJ4", &kPartnersClubsThenDiamonds, "4D"},
    // Neither of partner's suits supported, as many clubs as diamonds:
    // the clubs of partner's first answer.
    {"second-bid suit as long as partner's", "AQJ65.K32.762.K3", &kPartnersClubsThenDiamonds, "4C"},
    // Fewer clubs than diamonds, none supported: partner's diamonds.
    {"partner's suit last", "AQJ65.K32.72.932", &kPartnersClubsThenDiamonds, "4D"},
    // Partner bid game in a suit other than their opening one: pass.
    {"pass at game", "AQJ65.K2.Q732.K3", &kPartnersHeartGame, "P"},
};

INSTANTIATE_TEST_SUITE_P(Rows, Round4Overcaller, ::testing::ValuesIn(kRows));

TEST(Round4OvercallerGroup, AFinishedSlamSequenceEndsInAPass)
{
    const i32 before = SetUpNorthsFifthCall("AQJ65.2.K432.KJ4", kPartnersClubsThenDiamonds, {}, {}, kWestDeals);
    SlamConvDoneF = true;
    RoundDispatchNS();
    SlamConvDoneF = false;
    ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    EXPECT_EQ(LastCallText(), "P");
}

TEST(Round4OvercallerGroup, AfterThePenaltyDoubleOfTheirNotrumpASuitNeedsSupport)
{
    // West's 1NT doubled for penalty by North, South's 2H, North's 2NT,
    // South's 3D: the side's second-bid suit first, then partner's, each
    // with four cards or three headed by the jack; else a pass. The marks
    // the doubler's call left are set as its call maker sets them.
    const std::vector<std::string> calls = {"1N", "X", "P", "2H", "P", "2N", "P", "3D", "P"};
    const struct {
        const char* hand;
        const char* expected;
    } rows[] = {
        {"AQ65.J32.KQ4.T32", "3H"},
        {"AQ65.T32.KQ4.J32", "4D"},
        {"AQ65.T32.KQ4.T32", "P"},  // three to the ten in both: no support
    };
    for (const auto& row : rows) {
        const i32 before = SetUpNorthsFifthCall(row.hand, calls, {}, {}, kWestDeals);
        PenaltyDoubledBy(kNorth) = true;
        OvercallerNS = 'N';
        RoundDispatchNS();
        ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
        EXPECT_EQ(LastCallText(), row.expected) << row.hand;
    }
}

} // namespace
