// South's call by the Hint path: the North-South dispatch decides for South
// as it decides for North, and the headless run asks it for every call of
// South's, whatever deals came before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/auction_record.h"
#include "core/deal_flags.h"
#include "core/score_sheet.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/game_loop.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct MirrorRow {
    const char* Name;
    const char* Hand;                 // spades.hearts.clubs.diamonds
    i32 NorthDealer;                  // the dealer when North holds the hand
    std::vector<std::string> Calls;   // from the dealer up to the seat
};

const MirrorRow kMirrorRows[] = {
    {"20 HCP, first seat", "AKJ83.2.AQ.AQ865", 1, {}},
    {"15 HCP balanced, second seat", "KT6.K53.A4.AJ943", 4, {"P"}},
    {"weak two, third seat", "KQJ953.42.83.742", 3, {"P", "P"}},
    {"too weak, fourth seat", "8642.J53.Q72.943", 2, {"P", "P", "P"}},
    {"over an enemy one heart", "AKJ83.2.Q72.K865", 4, {"1H"}},
    {"over an enemy one notrump", "KQJ953.42.A3.742", 2, {"P", "P", "1N"}},
};

class SouthMirrorsNorth : public ::testing::TestWithParam<MirrorRow> {};

TEST_P(SouthMirrorsNorth, SameHandAndAuctionSameCall)
{
    const MirrorRow& row = GetParam();
    const std::string north = CallAfter(row.Hand, row.NorthDealer, row.Calls);
    // The table turned half round: South in North's place, the dealer with it.
    const std::string south = CallAfter(row.Hand, (row.NorthDealer + 1) % 4 + 1, row.Calls);
    EXPECT_NE(north, "") << row.Name;
    EXPECT_EQ(south, north) << row.Name;
}

std::string RowName(const ::testing::TestParamInfo<MirrorRow>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, SouthMirrorsNorth, ::testing::ValuesIn(kMirrorRows), RowName);

} // namespace

// Deals run on past the end of a rubber: every call of South's is still
// asked of the Hint path (none is left to the auction's guard).
TEST(SouthHintCall, EveryCallOfSouthsComesFromTheHintPathAcrossRubbers)
{
    UseHeadlessPlatform(17);
    AutoOptions opts;
    PrepareAutoRun(opts);
    auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
    int hinted = 0;
    hp.SetWaitHook([&](WaitKind kind) {
        if (kind == WaitKind::Call && !HumanCallDoneF) {
            if (MakeSouthHintCall()) ++hinted;
            return;
        }
        AutoWaitHook(kind);
    });
    int southCalls = 0, rubbersBegun = 0;
    for (int board = 1; board <= 60; ++board) {
        const DealRecord rec = RunOneDeal(board);
        for (const RecordedCall& c : rec.Calls)
            if (c.By == 'S') ++southCalls;
        if (NewRubberF) ++rubbersBegun;
    }
    EXPECT_GT(rubbersBegun, 0) << "no rubber ended in the run";
    EXPECT_EQ(hinted, southCalls);
}
