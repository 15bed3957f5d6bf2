// The completion decider of the opener's third call, called as its caller
// calls it, last: the row gives North's hand (spades, hearts, clubs,
// diamonds), the auction from North's deal, the switches and side marks,
// and the call made ("" when none of its rules fired).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/unbid_side_suit.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/openers_third_call_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct CompleteRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    SideMarks Marks;
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
};

void PrintTo(const CompleteRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<CompleteRow>;

class OpenersThirdCallCompletion : public ::testing::TestWithParam<CompleteRow> {};

TEST_P(OpenersThirdCallCompletion, MakesTheCallItsRowSays)
{
    const CompleteRow& row = GetParam();
    PrefsRestore keep;
    SetUpOpenersThirdCall(row.Hand, row.Calls, row.Convs, row.Marks);
    bool decided = false;
    const i32 before = RecordedCallCount();
    CompleteOpen3(decided);
    const i32 made = RecordedCallCount() - before;
    EXPECT_LE(made, 1) << "one call a turn";
    EXPECT_EQ(made > 0 ? LastCallText() : "", row.Expected) << row.Name << ": " << row.Hand;
    // These rules leave the caller's flag alone; a pass is marked chosen.
    EXPECT_FALSE(decided);
    EXPECT_EQ(PassChosenF, std::string(row.Expected) == "P");
}

// 2C 2NT 3H, partner's 3S.
const std::vector<std::string> kStrongTwoSpades = {"2C", "P", "2N", "P", "3H", "P", "3S", "P"};
// 2C 2NT 3H, partner's 3NT.
const std::vector<std::string> kStrongTwoNotrump = {"2C", "P", "2N", "P", "3H", "P", "3N", "P"};
// 2C 2NT 3C, partner's 5C.
const std::vector<std::string> kStrongTwoClubGame = {"2C", "P", "2N", "P", "3C", "P", "5C", "P"};

const CompleteRow kStrongTwo[] = {
    {"four-card support for partner's suit: game in it", "AKJ4.AKQ54.A2.K2", kStrongTwoSpades, {}, "4S"},
    {"no fit and no long major: the group ends in a pass", "AK4.AKQ54.A2.K32", kStrongTwoNotrump, {}, "P"},
    {"partner's game in the first suit is passed", "AK4.AK4.AKQJ54.2", kStrongTwoClubGame, {}, "P"},
};
INSTANTIATE_TEST_SUITE_P(StrongTwo, OpenersThirdCallCompletion, ::testing::ValuesIn(kStrongTwo), RowName);

// Without the strong-two mark the group is not entered; no later rule
// answers either, and the slam-convention sequence at the end of the decider
// makes the call: a pass.
TEST(OpenersThirdCallCompletionFallback, NoRuleFiringLeavesTheCallToTheSlamSequence)
{
    PrefsRestore keep;
    SetUpOpenersThirdCall("AK4.AKQ54.A2.K32", kStrongTwoNotrump, {{"TwoStrongBidF", 0}}, {});
    bool decided = false;
    const i32 before = RecordedCallCount();
    CompleteOpen3(decided);
    ASSERT_EQ(RecordedCallCount() - before, 1);
    EXPECT_EQ(LastCallText(), "P");
}

// 1C 1H 1S, partner's 2H preference.
const std::vector<std::string> kHeartPreference = {"1C", "P", "1H", "P", "1S", "P", "2H", "P"};
// 1C 1D 1H, partner's jump raise of diamonds.
const std::vector<std::string> kDiamondsJumpRaised = {"1C", "P", "1D", "P", "1H", "P", "3D", "P"};
// 1NT 2NT 3NT, partner's 5NT.
const std::vector<std::string> kNotrumpToFive = {"1N", "P", "2N", "P", "3N", "P", "5N", "P"};

const CompleteRow kNotrumpRules[] = {
    {"a strong hand with the unshown suit stopped jumps to 3NT", "AQ54.2.AKJ54.K32", kHeartPreference, {}, "3N"},
    {"fifteen high-card points bid 2NT", "AQ54.2.KQJ54.K32", kHeartPreference, {}, "2N"},
    {"a minimum with the unshown suit stopped passes the preference", "Q954.2.AKJ54.K32", kHeartPreference, {},
     "P"},
    {"over the jump raise a balanced fifteen bids 3NT", "KQ2.KJ54.AQ54.32", kDiamondsJumpRaised,
     {'b', false, false, true}, "3N"},
    {"over the jump raise a balanced minimum passes", "Q2.KJ54.AQ54.J32", kDiamondsJumpRaised,
     {'b', false, false, true}, "P"},
    {"Gerber on: partner's five-level notrump is passed", "AQ4.KJ4.KQ54.Q32", kNotrumpToFive, {}, "P",
     {{"GerberF", 1}}},
};
INSTANTIATE_TEST_SUITE_P(NotrumpFollowUps, OpenersThirdCallCompletion, ::testing::ValuesIn(kNotrumpRules), RowName);

// 1D 1S 2C, partner's jump in spades.
const std::vector<std::string> kSpadesJumpPreference = {"1D", "P", "1S", "P", "2C", "P", "3S", "P"};
// 1D 1H 2C, partner's heart game.
const std::vector<std::string> kHeartGame = {"1D", "P", "1H", "P", "2C", "P", "4H", "P"};
// 1S 2H 2S, partner's 2NT.
const std::vector<std::string> kSpadesRebidThenNotrump = {"1S", "P", "2H", "P", "2S", "P", "2N", "P"};

const CompleteRow kPreferenceRules[] = {
    {"an unbalanced fifteen bids notrump over the jump preference", "2.AQ54.KJ5.AQ432", kSpadesJumpPreference,
     {'b', false, false, true}, "3N"},
    {"with the side flag up partner's game is passed", "AQ54.2.KQ54.A432", kHeartGame, {'b', false, true}, "P"},
    {"a long first major with support for partner goes to game", "AKJ543.Q54.K2.A2", kSpadesRebidThenNotrump, {},
     "4S"},
};
INSTANTIATE_TEST_SUITE_P(Preferences, OpenersThirdCallCompletion, ::testing::ValuesIn(kPreferenceRules), RowName);

// 1C 1H 2C, partner's 2S.
const std::vector<std::string> kClubsRebidThenSpades = {"1C", "P", "1H", "P", "2C", "P", "2S", "P"};
// 1C 1H 2C, partner's 3D.
const std::vector<std::string> kClubsRebidThenDiamonds = {"1C", "P", "1H", "P", "2C", "P", "3D", "P"};
// 1S 2C 2S, partner's 2NT.
const std::vector<std::string> kSpadesOverTwoClubs = {"1S", "P", "2C", "P", "2S", "P", "2N", "P"};

const CompleteRow kRebidSuitRules[] = {
    {"the unshown suit stopped: notrump", "K54.Q2.AQJ543.K2", kClubsRebidThenSpades, {'b', true}, "2N"},
    {"four-card support for partner's three-level diamonds: the raise", "A2.K2.AKJ54.Q543", kClubsRebidThenDiamonds,
     {'b', true}, "4D"},
    {"the same raise with a minimum in partner's minor: pass", "72.K2.KQJ54.Q543", kClubsRebidThenDiamonds,
     {'b', true}, "P"},
    {"a void above the contract's strain: the splinter", ".K32.AKJ54.AQ543", kClubsRebidThenDiamonds,
     {'b', true}, "4S", {{"SplinterF", 1}}},
    {"a seven-card major over partner's 2NT: the jump to game", "AKQJ543.A2.K2.32", kSpadesOverTwoClubs,
     {'b', true}, "4S"},
};
INSTANTIATE_TEST_SUITE_P(FirstSuitRebid, OpenersThirdCallCompletion, ::testing::ValuesIn(kRebidSuitRules), RowName);

// The splinter records its bidder and strain, and the side flag.
TEST(OpenersThirdCallCompletionMarks, SplinterRecordsItsBidderAndTheSideFlag)
{
    PrefsRestore keep;
    SetUpOpenersThirdCall(".K32.AKJ54.AQ543", kClubsRebidThenDiamonds, {{"SplinterF", 1}}, {'b', true});
    bool decided = false;
    CompleteOpen3(decided);
    ASSERT_EQ(LastCallText(), "4S");
    EXPECT_EQ(SplinterBid.Bidder, 'N');
    EXPECT_EQ(SplinterBid.Strain, 's');
    EXPECT_EQ(SideAgreedSuit(), 'd');
    bool sideFlag = false;
    GetSideFlag(sideFlag);
    EXPECT_TRUE(sideFlag);
}

// The suit the side has not named, passing over the hand's shortness.
TEST(UnbidSideSuit, SkipsTheSideFirstAndThirdStrainsAndTheFirstShortSuits)
{
    struct Case {
        const char* Hand;
        WideChar Expected;
    };
    // The side bid clubs, then hearts, then spades.
    const std::vector<std::string> calls = {"1C", "P", "1H", "P", "1S", "P", "2H", "P"};
    const Case cases[] = {
        {"AQ54.K2.KJ54.Q32", 'h'},   // spades third: hearts is the first other suit
        {"AQ54.2.KJ543.Q32", 'd'},   // hearts the first singleton
        {"AQ54..KJ5432.Q32", 'd'},  // hearts the first void
        {"AQ543.K2.KJ5432.", 'h'},  // a void elsewhere leaves hearts
    };
    PrefsRestore keep;
    for (const Case& c : cases) {
        SetUpOpenersThirdCall(c.Hand, calls, {}, {});
        EXPECT_EQ(UnbidSideSuit(), c.Expected) << c.Hand;
    }
}

} // namespace
