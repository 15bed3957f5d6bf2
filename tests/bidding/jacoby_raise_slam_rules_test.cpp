// The slam rules after partner's Jacoby 2NT raise, called as the round-four
// extra decider calls them: North opened a major, partner raised with 2NT,
// North's third bid and partner's reply; the agreed major recorded. The
// outcome is the call the caller then makes, "pass" when a pass is asked
// for, or "" when nothing was decided.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/reads.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/cue_bids.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/openers_third_call_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct JacobyRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
    const char* CuedSuits = "";  // the side has cue-bid these strains
    i32 AdjustedPoints = -1;     // -1: as the hand counts them
    std::vector<ConvSetting> Convs{};
};

void PrintTo(const JacobyRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<JacobyRow>;

void SetUpJacoby(const std::string& hand, const std::vector<std::string>& calls, const char* cued,
                 const std::vector<ConvSetting>& convs)
{
    std::vector<ConvSetting> all = {{"Jacoby2NT", 1}};
    all.insert(all.end(), convs.begin(), convs.end());
    SetUpOpenersThirdCall(hand, calls, all, {.Agreed = 's'});
    for (const char* c = cued; *c; ++c) MarkSuitCueBid(*c);
    if (*cued) MarkSideCueBid();
}

std::string RunJacoby(const JacobyRow& row)
{
    SetUpJacoby(row.Hand, row.Calls, row.CuedSuits, row.Convs);
    if (row.AdjustedPoints >= 0) AdjPts = row.AdjustedPoints;
    bool decided = false, passWanted = false;
    WideChar strain = 'b';
    const i32 before = RecordedCallCount();
    JacobyRaiseSlamRules(decided, passWanted, strain);
    EXPECT_EQ(RecordedCallCount(), before) << "the routine makes no call itself";
    if (passWanted) return "pass";
    if (!decided) return "";
    EXPECT_TRUE(NamesABidStrain(strain)) << "a decided choice names a strain";
    MakeBid(strain);
    return RecordedCallCount() == before + 1 ? LastCallText() : "no call";
}

class JacobySlamRows : public ::testing::TestWithParam<JacobyRow> {};

TEST_P(JacobySlamRows, ChoosesAsItsRuleSays)
{
    const JacobyRow& row = GetParam();
    EXPECT_EQ(RunJacoby(row), row.Expected) << row.Name;
}

// 1S - 2NT - 3H (shortness) and partner's reply.
const std::vector<std::string> kThreeSpades = {"1S", "P", "2NJ", "P", "3H", "P", "3S", "P"};
const std::vector<std::string> kFourSpades = {"1S", "P", "2NJ", "P", "3H", "P", "4S", "P"};
const std::vector<std::string> kThreeNotrump = {"1S", "P", "2NJ", "P", "3H", "P", "3N", "P"};
const std::vector<std::string> kBlackwood = {"1S", "P", "2NJ", "P", "3H", "P", "4N", "P"};
// 1S - 2NT - 3C and partner's diamond cue bid.
const std::vector<std::string> kDiamondCue = {"1S", "P", "2NJ", "P", "3C", "P", "4D", "P"};

const JacobyRow kBeforeCueRows[] = {
    {"thirteen points over 3S go back to the agreed suit", "KQ432.2.KJ32.Q32", kThreeSpades, "4S", "", 13},
    {"fourteen with five trumps over 3S ask for aces", "KQ432.2.KJ32.Q32", kThreeSpades, "4N", "", 14},
    {"twenty points over 4S ask for aces", "AKQ32.2.AKJ2.Q32", kFourSpades, "4N"},
    {"a minimum over 4S passes", "KQ432.2.KJ32.Q32", kFourSpades, "pass"},
    {"over partner's 3NT nothing is decided", "KQ432.2.KJ32.Q32", kThreeNotrump, ""},
    {"partner's Blackwood is answered: one ace", "AQ432.2.KJ32.Q32", kBlackwood, "5D"},
};
INSTANTIATE_TEST_SUITE_P(BeforeCueBids, JacobySlamRows, ::testing::ValuesIn(kBeforeCueRows), RowName);

const JacobyRow kAfterCueRows[] = {
    {"the club ace missing and K-x of clubs: six of the major", "AK432.A432.K2.32", kDiamondCue, "6S", "d"},
    {"the club ace missing and a low doubleton: the cheapest spade bid", "AK432.A432.32.K2", kDiamondCue, "4S",
     "d"},
    {"no trump honour and a minimum: the next cue bid or the agreed suit", "Q8432.A32.K2.K32", kDiamondCue, "4H", "d",
     13},
    {"no ace and no trump honour: the cue search names the agreed suit", "J8432.K32.K2.K32", kDiamondCue, "4S", "cdh",
     13},
};
INSTANTIATE_TEST_SUITE_P(AfterCueBids, JacobySlamRows, ::testing::ValuesIn(kAfterCueRows), RowName);

TEST(MissingAceDoubleton, TakesTheFirstRowThatMatches)
{
    // Partner cue-bid diamonds; the aces of spades and hearts leave clubs.
    SetUpJacoby("AK432.A432.K2.32", kDiamondCue, "d", {});
    EXPECT_EQ(MissingAceDoubleton(), kClubs);
    // With the club ace too the first row still names clubs, and the club
    // doubleton decides.
    SetUpJacoby("AK432.A432.A2.32", kDiamondCue, "d", {});
    EXPECT_EQ(MissingAceDoubleton(), kClubs);
    // Three clubs: no answer, though a later row (hearts, with the aces of
    // spades and clubs) would find a heart doubleton.
    SetUpJacoby("AK432.A4.A32.432", kDiamondCue, "d", {});
    EXPECT_EQ(MissingAceDoubleton(), 0) << "three clubs";
    // Partner's strain not yet cue-bid: no answer.
    SetUpJacoby("AK432.A432.K2.32", kDiamondCue, "", {});
    EXPECT_EQ(MissingAceDoubleton(), 0);
    // One ace only.
    SetUpJacoby("AK432.K432.K2.32", kDiamondCue, "d", {});
    EXPECT_EQ(MissingAceDoubleton(), 0);
}

} // namespace
