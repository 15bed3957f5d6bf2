// North's fifth call with no suit agreed after the side's two-over-one
// response, through the round dispatcher: the preference to partner's
// return to the second suit, balanced notrump with the unshown suit
// stopped, four of the second suit with slam values (ahead of partner's
// raised major), and the weak hand's second suit over partner's notrump.
// Hands are written spades.hearts.clubs.diamonds; North deals.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/evaluation.h"
#include "core/sides.h"
#include "tests/bidding/round4_two_over_one_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

class TwoOverOnePreference : public ::testing::TestWithParam<TwoOverOneCallRow> {};

TEST_P(TwoOverOnePreference, MakesTheCallItsRowSays)
{
    const TwoOverOneCallRow& row = GetParam();
    EXPECT_EQ(NorthsTwoOverOneCall(row), row.Expected)
        << row.Name << ": " << row.Hand << " (HCP " << HCP << ", adjusted " << AdjPts << ", total " << TotalPts << ")";
}

// 1S 2C 2S, partner's 3C.
const std::vector<std::string> kPartnerBackToClubs = {"1S", "P", "2C", "P", "2S", "P", "3C", "P"};
// 1S 2C 2S, partner's 3H.
const std::vector<std::string> kSpadesRebidPartnersHearts = {"1S", "P", "2C", "P", "2S", "P", "3H", "P"};
// 1S 2C 2H, partner's 3D.
const std::vector<std::string> kHeartsThenPartnersDiamonds = {"1S", "P", "2C", "P", "2H", "P", "3D", "P"};
// 1S 2C 2S, partner's 2NT.
const std::vector<std::string> kSpadesRebidPartnersNotrump = {"1S", "P", "2C", "P", "2S", "P", "2N", "P"};
// 1D 2C 2H, partner's 3H.
const std::vector<std::string> kHeartsRaisedAfterDiamonds = {"1D", "P", "2C", "P", "2H", "P", "3H", "P"};

const TwoOverOneCallRow kRows[] = {
    {"partner back to clubs, four of them and a minimum: the club preference", "AKJ54.32.K854.32",
     kPartnerBackToClubs, 'b', "4C"},
    {"16 balanced points, the unshown diamonds stopped: three notrump", "AKJ54.K32.Q32.K2",
     kSpadesRebidPartnersHearts, 'b', "3N"},
    {"19 points, clubs headed by the king: four clubs", "AKQ54.AQ32.KJ3.2", kHeartsThenPartnersDiamonds, 'b', "4C"},
    {"a weak hand, partner's notrump, a good spade rebid and four hearts: the hearts", "AQ876.KJ54.32.32",
     kSpadesRebidPartnersNotrump, 'b', "3H"},
    {"partner raises the third-bid hearts, 19 points and clubs headed by the king: four clubs before any heart "
     "call", "2.AQ5.K32.AKJ543", kHeartsRaisedAfterDiamonds, 'b', "4C", {{"BlackWoodF", 1}}},
};
INSTANTIATE_TEST_SUITE_P(Rows, TwoOverOnePreference, ::testing::ValuesIn(kRows), RowNameOf<TwoOverOneCallRow>);

// The bids that agree a suit leave it as the side's agreed suit; four of
// the second suit also sets the side's game-force mark and call flag.
struct AgreeingRow {
    TwoOverOneCallRow Call;
    WideChar AgreedAfter;
    bool GameForceAfter;
    bool CallFlagAfter;
};

inline void PrintTo(const AgreeingRow& row, std::ostream* os) { PrintTo(row.Call, os); }

class TwoOverOnePreferenceAgrees : public ::testing::TestWithParam<AgreeingRow> {};

TEST_P(TwoOverOnePreferenceAgrees, LeavesTheSuitAgreed)
{
    const AgreeingRow& row = GetParam();
    EXPECT_EQ(NorthsTwoOverOneCall(row.Call), row.Call.Expected) << row.Call.Name;
    EXPECT_EQ(SideAgreedSuit(), row.AgreedAfter) << row.Call.Name;
    bool gameForce = false;
    GetSideFlag(gameForce);
    EXPECT_EQ(gameForce, row.GameForceAfter) << row.Call.Name;
    EXPECT_EQ(SideCallFlag(), row.CallFlagAfter) << row.Call.Name;
}

const AgreeingRow kAgreeingRows[] = {
    {kRows[0], 'c', false, false},
    {kRows[2], 'c', true, true},
};
INSTANTIATE_TEST_SUITE_P(Rows, TwoOverOnePreferenceAgrees, ::testing::ValuesIn(kAgreeingRows),
                         [](const ::testing::TestParamInfo<AgreeingRow>& info) {
                             return RowNameOf<TwoOverOneCallRow>(
                                 ::testing::TestParamInfo<TwoOverOneCallRow>(info.param.Call, info.index));
                         });

} // namespace
