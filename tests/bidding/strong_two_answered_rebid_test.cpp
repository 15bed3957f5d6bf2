// The strong two opener's rebid once partner has answered: fixed hands
// (spades.hearts.clubs.diamonds) after fixed auctions from North, the
// dealer and opener, with the convention switches each case needs; the
// rebid is read from the decided flag, the level, the strain and the pass
// flag it leaves.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/two_bids/two_bids.h"
#include "bidding/two_bids/entries.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct AnsweredRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from North, the dealer
    std::vector<ConvSetting> Convs;
    i32 Stops;
    const char* Expected;  // "P" a pass, "-" nothing decided, else level (or '?' none given) and strain
};

const std::vector<ConvSetting> kAcol = {{"AmStdF", 0}, {"ACOLF", 1}};
const std::vector<ConvSetting> kAcolHerbert = {{"AmStdF", 0}, {"ACOLF", 1}, {"HerbF", 1}};
const std::vector<ConvSetting> kHerbertOnly = {{"HerbF", 1}};

void PrintTo(const AnsweredRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<AnsweredRow>;

// The rebid as text: "P", "-", or the level character ('?' when the rule
// left the one it found) followed by the strain letter.
std::string Rebid(const AnsweredRow& row)
{
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, kNorth, row.Calls);
    PassChosenF = false;
    Auction.NewLevel = '?';
    bool done = false;
    WideChar strain = 'b';
    StrongTwoOpenerRebid(row.Stops, done, strain);
    if (!done) return "-";
    if (PassChosenF) return "P";
    return std::string{static_cast<char>(Auction.NewLevel), static_cast<char>(strain)};
}

class AnsweredRebid : public ::testing::TestWithParam<AnsweredRow> {
protected:
    void TearDown() override { SetConvs({{"AmStdF", 1}, {"ACOLF", 0}, {"HerbF", 0}}); }
};

TEST_P(AnsweredRebid, ChoosesAsTheRulesSay)
{
    const AnsweredRow& row = GetParam();
    EXPECT_EQ(Rebid(row), row.Expected) << row.Name << ": " << row.Hand;
}

// After a notrump answer: the first list.
const AnsweredRow kAfterNoTrump[] = {
    {"3NT answer with 22 total points: the ace ask replaces the unbid suit", "AKQJ32.AK32.A2.2",
     {"2S", "P", "3N", "P"}, {}, 0, "4c"},
    {"2NT answer, a four-card unbid suit: three of it", "AKQJ3.AK32.A32.3", {"2S", "P", "2N", "P"}, {}, 0, "3h"},
    {"2NT answer, five spades and nothing else: game in spades", "AKQJ3.AK2.A32.32", {"2S", "P", "2N", "P"}, {}, 2,
     "4s"},
    {"2NT answer, four stopped suits: 3NT", "AKQJ3.AK2.A32.32", {"2S", "P", "2N", "P"}, {}, 4, "3t"},
};
INSTANTIATE_TEST_SUITE_P(FirstList, AnsweredRebid, ::testing::ValuesIn(kAfterNoTrump), RowName);

// After a suit answer: the second list.
const AnsweredRow kAfterSuitAnswer[] = {
    {"Herbert 2H over 2D with long diamonds and 22 HCP: notrump", "AK2.K2.A2.AKJ432", {"2D", "P", "2H", "P"},
     kHerbertOnly, 0, "1t"},
    {"no Herbert, the same hand rebids its diamonds", "AK2.K2.A2.AKJ432", {"2D", "P", "2H", "P"}, {}, 0, "1d"},
    {"game raise, three aces but a weak doubleton: cue the spade ace", "AK2.AKQJ32.A2.32", {"2H", "P", "4H", "P"},
     {}, 0, "1s"},
    {"ACOL, short in partner's clubs with exactly two stops: notrump", "AKQJ32.AQ2.2.KQ2", {"2S", "P", "3C", "P"},
     kAcol, 2, "?t"},
    {"ACOL, the same hand with one stop: back to spades", "AKQJ32.AQ2.2.KQ2", {"2S", "P", "3C", "P"}, kAcol, 1, "?s"},
    {"ACOL, the same hand with three stops: back to spades", "AKQJ32.AQ2.2.KQ2", {"2S", "P", "3C", "P"}, kAcol, 3,
     "?s"},
};
INSTANTIATE_TEST_SUITE_P(SecondList, AnsweredRebid, ::testing::ValuesIn(kAfterSuitAnswer), RowName);

TEST(AnsweredRebidMarks, TheAceAskAgreesTheLongSuitAndTheGameBidMarksAJump)
{
    SetUpTurn("AKQJ32.AK32.A2.2", kNorth, {"2S", "P", "3N", "P"});
    bool done = false;
    WideChar strain = 'b';
    StrongTwoOpenerRebid(0, done, strain);
    EXPECT_EQ(SideAgreedSuit(), 's');

    SetUpTurn("AKQJ3.AK2.A32.32", kNorth, {"2S", "P", "2N", "P"});
    done = false;
    StrongTwoOpenerRebid(2, done, strain);
    EXPECT_TRUE(SideJumpBid());
    EXPECT_EQ(CurSuit, 0) << "a notrump answer leaves the cursor on no suit";
}

} // namespace
