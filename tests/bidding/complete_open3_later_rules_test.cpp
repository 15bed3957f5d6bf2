// The completion decider's middle rule groups, reached through the decider
// as its caller calls it: each row gives North's hand (spades, hearts,
// clubs, diamonds), the auction from North's deal, the side's marks and
// switches, the call made and whether the decided flag is set after it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/openers_third_call_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LaterRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    SideMarks Marks;
    const char* Expected;
    bool Decided = false;
    std::vector<ConvSetting> Convs = {};
    bool Advanced = false;
};

void PrintTo(const LaterRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<LaterRow>;

// Runs the decider for the row and returns the call made ("" none).
std::string RunRow(const LaterRow& row, bool& decided)
{
    SetUpOpenersThirdCall(row.Hand, row.Calls, row.Convs, row.Marks);
    Prefs.Advanced = row.Advanced ? 1 : 0;
    decided = false;
    const i32 before = RecordedCallCount();
    CompleteOpen3(decided);
    const i32 made = RecordedCallCount() - before;
    EXPECT_EQ(made, 1) << "one call a turn";
    return made > 0 ? LastCallText() : "";
}

class CompletionLaterGroups : public ::testing::TestWithParam<LaterRow> {};

TEST_P(CompletionLaterGroups, MakesTheCallItsRowSays)
{
    const LaterRow& row = GetParam();
    PrefsRestore keep;
    bool decided = false;
    EXPECT_EQ(RunRow(row, decided), row.Expected) << row.Name << ": " << row.Hand;
    EXPECT_EQ(decided, row.Decided) << row.Name;
}

// Side marks: agreed suit, call flag, side flag, jump bid, two-over-one,
// reverse.
const SideMarks kNoMarks{};
const SideMarks kTwoOverOneJump{'b', true, false, true, true, false};
const SideMarks kReverse{'b', false, false, false, false, true};
const SideMarks kCallFlagJump{'b', true, false, true, false, false};
const SideMarks kHeartsAgreed{'h', false, false, false, false, false};

// ---- Two-over-one jumps, fits, long suits and jumps.

// 1S 2C 2H, partner's 3D, after the side's two-over-one jump.
const std::vector<std::string> kTwoOverOneThenDiamonds = {"1S", "P", "2C", "P", "2H", "P", "3D", "P"};
// 1D 2D (inverted) 2H, partner's 3H.
const std::vector<std::string> kInvertedThenHearts = {"1D", "P", "2D", "P", "2H", "P", "3H", "P"};
// 1H 2C 2D, partner's 3NT.
const std::vector<std::string> kHeartsThenThreeNotrump = {"1H", "P", "2C", "P", "2D", "P", "3N", "P"};
// 1D 1S 2H (a reverse), partner back to 2S.
const std::vector<std::string> kReverseBackToSpades = {"1D", "P", "1S", "P", "2H", "P", "2S", "P"};

const LaterRow kTwoOverOneAndFit[] = {
    {"after the two-over-one jump, support for partner's suit: the raise", "KQJ54.AQ54.2.K32",
     kTwoOverOneThenDiamonds, kTwoOverOneJump, "4D"},
    {"the same support with twenty and two aces: the ace ask, decided", "AKJ54.AQ54.2.K32", kTwoOverOneThenDiamonds,
     kTwoOverOneJump, "4N", true},
    {"after the jump, a long first suit and nothing else: the long suit", "AKJ543.AQ54.32.2",
     kTwoOverOneThenDiamonds, kTwoOverOneJump, "3S"},
    {"after the jump, no fit and no longest suit: the group passes", "AKJ54.AQ543.32.2", kTwoOverOneThenDiamonds,
     kTwoOverOneJump, "P"},
    {"hearts agreed over the inverted raise, sixteen: game in hearts", "A2.AQ54.K2.AQJ54", kInvertedThenHearts,
     kHeartsAgreed, "4H", false, {{"VelInvMinorR", 1}}},
    {"a major agreed and nineteen over partner's 3NT: four of the major", "A2.AKJ54.KQ2.K32",
     kHeartsThenThreeNotrump, kHeartsAgreed, "4H"},
    {"the reverse with a six-card minor, partner back in spades: the minor again", "2.AKJ4.K2.AQJ543",
     kReverseBackToSpades, kReverse, "3D"},
};
INSTANTIATE_TEST_SUITE_P(TwoOverOneAndFit, CompletionLaterGroups, ::testing::ValuesIn(kTwoOverOneAndFit), RowName);

// ---- Three suits around the table, partner's jump shift into notrump.

// 1D 1H 1S, partner's 1NT, West's 2C.
const std::vector<std::string> kThreeSuitsThenTheirClubs = {"1D", "P", "1H", "P", "1S", "P", "1N", "2C"};
// 1D 1H 1S, partner's 1NT, West's 2D after passing.
const std::vector<std::string> kThreeSuitsThenTheirDiamonds = {"1D", "P", "1H", "P", "1S", "P", "1N", "2D"};
// 1C 1H 2C, partner's jump shift into 2NT.
const std::vector<std::string> kClubsThenJumpShiftNotrump = {"1C", "P", "1H", "P", "2C", "P", "2NJ", "P"};

const LaterRow kThreeSuits[] = {
    {"three suits around and their 2C, a balanced sixteen: 2NT", "AQ54.K2.Q32.AJ54", kThreeSuitsThenTheirClubs,
     kNoMarks, "2N"},
    {"three suits around and their 2C, a weak hand with shortness: the group passes", "AQ54.2.432.AJ543",
     kThreeSuitsThenTheirClubs, kNoMarks, "P"},
    {"their two-level suit is the long suit, both passed hands: penalty double", "AQ54.2.32.KQJ954",
     kThreeSuitsThenTheirDiamonds, kNoMarks, "X", true, {{"SupportDbF", 0}}},
    {"the same with support doubles on: no penalty double, the group passes", "AQ54.2.32.KQJ954",
     kThreeSuitsThenTheirDiamonds, kNoMarks, "P", false, {{"SupportDbF", 1}}},
    {"partner's jump shift into notrump, unshown suit stopped: 3NT", "A32.K2.AKJ54.AQ2", kClubsThenJumpShiftNotrump,
     kCallFlagJump, "3N"},
    {"partner's jump shift into notrump, nothing stopped: the group passes", "432.K2.AKJ54.AQ2",
     kClubsThenJumpShiftNotrump, kCallFlagJump, "P"},
};
INSTANTIATE_TEST_SUITE_P(ThreeSuits, CompletionLaterGroups, ::testing::ValuesIn(kThreeSuits), RowName);

// ---- Notrump rebids and five-four hands.

// 1C 1H 1S, partner's 2H.
const std::vector<std::string> kHeartsRaisedAfterSpades = {"1C", "P", "1H", "P", "1S", "P", "2H", "P"};
// 1C 1H 1NT, partner's 2NT.
const std::vector<std::string> kOneNotrumpThenTwoNotrump = {"1C", "P", "1H", "P", "1N", "P", "2N", "P"};
// 1C 1H 2D, partner's fourth-suit 2S.
const std::vector<std::string> kClubsDiamondsThenSpades = {"1C", "P", "1H", "P", "2D", "P", "2S", "P"};
// 1D 1H 1S, partner's 3NT, East's 4C runout and West's 4S.
const std::vector<std::string> kTheirRunFromThreeNotrump = {"1D", "P", "1H", "P", "1S", "P", "3N", "4C",
                                                            "P",  "4S", "P", "P"};

// 1S 2C 2D, partner's fourth-suit 2H, after the two-over-one.
const std::vector<std::string> kTwoOverOneThenFourthSuit = {"1S", "P", "2C", "P", "2D", "P", "2H", "P"};
const SideMarks kTwoOverOne{'b', false, false, false, true, false};

const LaterRow kNotrumpAndFiveFour[] = {
    {"partner's major raised, a doubleton and the unshown suit stopped: 2NT", "AQ54.K2.KJ54.Q32",
     kHeartsRaisedAfterSpades, kNoMarks, "2N"},
    {"the same raise with nineteen: the jump to game", "AKQ4.K2.AKJ54.32", kHeartsRaisedAfterSpades, kNoMarks,
     "4H"},
    {"after the 1NT rebid a minimum passes partner's 2NT", "K54.Q2.AQ54.J432", kOneNotrumpThenTwoNotrump, kNoMarks,
     "P"},
    {"a five-four minimum over the fourth suit: the second minor at the cheapest level", "32.32.AKJ54.KQ54",
     kClubsDiamondsThenSpades, kNoMarks, "3D"},
    {"a five-four-two-two minimum after the two-over-one: 2NT, decided first", "AQ543.32.K2.KJ54",
     kTwoOverOneThenFourthSuit, kTwoOverOne, "2N", true},
    {"the opponents run from the side's 3NT: penalty double", "32.K2.KJ54.AQ543", kTheirRunFromThreeNotrump,
     kNoMarks, "X", true},
};
INSTANTIATE_TEST_SUITE_P(NotrumpAndFiveFour, CompletionLaterGroups, ::testing::ValuesIn(kNotrumpAndFiveFour),
                         RowName);

// ---- Michaels, jump shifts, preferences and the cue bid.

// 1C (2C Michaels) 2D 2H 3C 3H 4C 4H.
const std::vector<std::string> kMichaelsThenTheirGame = {"1C", "2CM", "2D", "2H", "3C", "3H", "4C", "4H"};
// The same, with West doubling partner's 4C.
const std::vector<std::string> kMichaelsThenTheyDouble = {"1C", "2CM", "2D", "2H", "3C", "3H", "4C", "X"};
// 1C 1H 2C, partner's 2H preference.
const std::vector<std::string> kClubsRebidThenHearts = {"1C", "P", "1H", "P", "2C", "P", "2H", "P"};
// 1D (1S) 2C 2D, partner's 2H.
const std::vector<std::string> kDiamondsRebidOverSpades = {"1D", "1S", "2C", "P", "2D", "P", "2H", "P"};

// 1C 1H 1S, partner's 3NT.
const std::vector<std::string> kThreeSuitsThenThreeNotrump = {"1C", "P", "1H", "P", "1S", "P", "3N", "P"};

const SideMarks kCallFlag{'b', true, false, false, false, false};

const LaterRow kMichaelsAndSlamTries[] = {
    {"after their Michaels a weak hand doubles their game", "32.32.AKJ543.K32", kMichaelsThenTheirGame, kNoMarks,
     "X", true},
    {"after their Michaels the side's own doubled contract is not doubled again: a pass", "32.32.AKJ543.K32",
     kMichaelsThenTheyDouble, kNoMarks, "P"},
    {"the call flag up, partner's preference and a minimum: 2NT, decided", "K32.32.AQJ54.K32",
     kClubsRebidThenHearts, kCallFlag, "2N", true},
    {"a long strong suit, three aces and a small singleton over 3NT: Gerber at the level that stands",
     "AQ54.2.AKQ654.A2", kThreeSuitsThenThreeNotrump, kNoMarks, "4C"},
    {"nineteen and a six-card first suit: the cue bid of their suit", "32.AQ4.K2.AKQJ54", kDiamondsRebidOverSpades,
     kNoMarks, "2S"},
};
INSTANTIATE_TEST_SUITE_P(MichaelsAndSlamTries, CompletionLaterGroups, ::testing::ValuesIn(kMichaelsAndSlamTries),
                         RowName);

// ---- More of the middle groups, one or two rows each.

// 1C 1H 1S, partner's 1NT.
const std::vector<std::string> kThreeSuitsThenOneNotrump = {"1C", "P", "1H", "P", "1S", "P", "1N", "P"};
// 1C 1H 1NT, partner's jump to 3H.
const std::vector<std::string> kNotrumpRebidThenHeartsJump = {"1C", "P", "1H", "P", "1N", "P", "3H", "P"};
// 1C (1D) 1H 2C, partner's cue bid 2D.
const std::vector<std::string> kClubsThenPartnersCue = {"1C", "1D", "1H", "P", "2C", "P", "2D", "P"};
// 1H (1S) 2C 2D, partner's 3C.
const std::vector<std::string> kHeartsOverSpadesThenClubsRaised = {"1H", "1S", "2C", "P", "2D", "P", "3C", "P"};
// 1C 1H 1S, partner's jump shift into 2NT.
const std::vector<std::string> kThreeSuitsThenJumpShiftNotrump = {"1C", "P", "1H", "P", "1S", "P", "2NJ", "P"};
// 1C 1H 2C, partner's 3D.
const std::vector<std::string> kClubsRebidThenThreeDiamonds = {"1C", "P", "1H", "P", "2C", "P", "3D", "P"};

// 1C 1H 1NT, partner's jump shift into 2S.
const std::vector<std::string> kNotrumpRebidThenSpadesJumpShift = {"1C", "P", "1H", "P", "1N", "P", "2SJ", "P"};
// 1D 1H 1NT, partner's jump shift into 3C.
const std::vector<std::string> kNotrumpRebidThenClubsJumpShift = {"1D", "P", "1H", "P", "1N", "P", "3CJ", "P"};

// 1S 2C 2D, partner's 2H.
const std::vector<std::string> kSpadesClubsDiamondsThenHearts = {"1S", "P", "2C", "P", "2D", "P", "2H", "P"};
// 1S 2H 2S, partner's 4S, West's 5C.
const std::vector<std::string> kSpadeGameThenTheirFiveClubs = {"1S", "P", "2H", "P", "2S", "P", "4S", "5C"};

const SideMarks kJump{'b', false, false, true, false, false};

const LaterRow kMiddleGroups[] = {
    {"partner's 1NT with the suits stopped and eighteen: 2NT", "AQ54.K2.AQ54.K32", kThreeSuitsThenOneNotrump,
     kNoMarks, "2N"},
    {"partner's jump after the 1NT rebid, a six-card suit and support: the raise", "K2.K32.AKJ543.Q2",
     kNotrumpRebidThenHeartsJump, kJump, "4H"},
    {"partner's jump shift after the 1NT rebid, a weak hand: the preference, decided", "K54.Q2.K32.AJ54",
     kNotrumpRebidThenSpadesJumpShift, kNoMarks, "3H", true},
    {"the same jump shift in clubs, long diamonds and the majors held: the preference in notrump",
     "A54.K2.32.QJ5432", kNotrumpRebidThenClubsJumpShift, kNoMarks, "3N", true},
    {"five-five with the call flag up, the opponents silent: the second suit", "AKJ54.2.32.KQJ54",
     kSpadesClubsDiamondsThenHearts, kCallFlag, "3D"},
    {"their five-level save over the side's jump to game: penalty double", "AKJ54.32.432.K32",
     kSpadeGameThenTheirFiveClubs, kJump, "X", true},
    {"a six-four hand over partner's cue bid of their suit: the first suit again", "32.AQ54.AKJ543.2",
     kClubsThenPartnersCue, kNoMarks, "3C"},
    {"their suit stopped, partner's raise of the second minor, sixteen: notrump", "AQ5.AKJ54.2.K543",
     kHeartsOverSpadesThenClubsRaised, kNoMarks, "3N"},
    {"partner's jump shift into 2NT, fifteen with a long minor: 3NT", "AQ54.2.AQ543.K32",
     kThreeSuitsThenJumpShiftNotrump, kNoMarks, "3N"},
    {"partner's jump shift into 2NT, a minimum with a long minor: pass", "Q654.2.AQ543.K32",
     kThreeSuitsThenJumpShiftNotrump, kNoMarks, "P"},
    {"the call flag up, six clubs and three hearts at the three level: four hearts", "2.KQ5.AKJ543.A32",
     kClubsRebidThenThreeDiamonds, kCallFlagJump, "4H"},
    {"the same with less: three hearts", "32.K54.AKJ543.32", kClubsRebidThenThreeDiamonds, kCallFlagJump, "3H"},
};
INSTANTIATE_TEST_SUITE_P(MiddleGroups, CompletionLaterGroups, ::testing::ValuesIn(kMiddleGroups), RowName);

// The cue bid in the opponents' suit is made first; the side's call flag
// and flag follow it.
TEST(CompletionLaterGroupsMarks, CueBidOfTheirSuitSetsTheSideFlagsAfterTheCall)
{
    PrefsRestore keep;
    SetUpOpenersThirdCall("32.AQ4.K2.AKQJ54", kDiamondsRebidOverSpades, {}, kNoMarks);
    ASSERT_FALSE(SideCallFlag());
    bool decided = false;
    CompleteOpen3(decided);
    ASSERT_EQ(LastCallText(), "2S");
    EXPECT_TRUE(SideCallFlag());
    bool sideFlag = false;
    GetSideFlag(sideFlag);
    EXPECT_TRUE(sideFlag);
    EXPECT_FALSE(decided);
}

} // namespace
