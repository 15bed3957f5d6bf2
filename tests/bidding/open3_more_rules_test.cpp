// More rows for the opener's third call: the middle decider's minor-suit
// rules and the completion decider's first groups, each row reaching one
// rule through the deciders' real entries. A row gives North's hand
// (spades, hearts, clubs, diamonds), the auction from North's deal, the side
// marks, the switches and the player level, and the outcome.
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
#include "tests/support/openers_third_call_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct MoreRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    SideMarks Marks;
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    bool Advanced = true;
};

void PrintTo(const MoreRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<MoreRow>;

void SetUpRow(const MoreRow& row)
{
    SetUpOpenersThirdCall(row.Hand, row.Calls, row.Convs, row.Marks);
    Prefs.Advanced = row.Advanced ? 1 : 0;
}

// ---- The middle decider: the call made, "wants pass" when it asks its
// caller to pass, "" when it leaves the seat to the completion decider.

class Open3MoreMiddle : public ::testing::TestWithParam<MoreRow> {};

TEST_P(Open3MoreMiddle, ReachesTheOutcomeItsRowSays)
{
    const MoreRow& row = GetParam();
    PrefsRestore keep;
    SetUpRow(row);
    bool decided = false, passWanted = false;
    const i32 before = RecordedCallCount();
    Open3MidDecider(decided, passWanted);
    const i32 made = RecordedCallCount() - before;
    const std::string got = made > 0 ? LastCallText() : (passWanted ? "wants pass" : "");
    EXPECT_EQ(got, row.Expected) << row.Name << ": " << row.Hand;
    EXPECT_LE(made, 1) << "one call a turn";
    EXPECT_EQ(decided, made == 1);
    EXPECT_FALSE(made == 1 && passWanted);
}

// 1S 2C 3C, partner's 3D: clubs agreed.
const std::vector<std::string> kSpadesClubsThenDiamonds = {"1S", "P", "2C", "P", "3C", "P", "3D", "P"};
// 1C 1H 1S, partner's jump raise of clubs.
const std::vector<std::string> kClubsJumpRaised = {"1C", "P", "1H", "P", "1S", "P", "3C", "P"};
// 1H 2C 2D, partner's 2H.
const std::vector<std::string> kHeartsBackAfterTwoOverOne = {"1H", "P", "2C", "P", "2D", "P", "2H", "P"};
// 1C 1D 2C, partner raises clubs.
const std::vector<std::string> kClubsDiamondsClubs = {"1C", "P", "1D", "P", "2C", "P", "3C", "P"};
// 1C 1D 1H, partner's 2C preference.
const std::vector<std::string> kClubsDiamondsThenClubPreference = {"1C", "P", "1D", "P", "1H", "P", "2C", "P"};
// 1H 1S 2C, partner raises clubs.
const std::vector<std::string> kHeartsSpadesClubsRaised = {"1H", "P", "1S", "P", "2C", "P", "3C", "P"};
// 1D 2C 3D, partner's 3H: diamonds agreed.
const std::vector<std::string> kDiamondsJumpThenHearts = {"1D", "P", "2C", "P", "3D", "P", "3H", "P"};
// 1C 1H 1S, partner's 2C preference.
const std::vector<std::string> kClubsPreferenceAtTwo = {"1C", "P", "1H", "P", "1S", "P", "2C", "P"};

const MoreRow kMinorAgreedNewSuits[] = {
    {"a six-card first major with sixteen is rebid at the basic level", "AKJ432.2.KJ4.K2", kSpadesClubsThenDiamonds,
     {'c'}, "3S", {}, false},
    {"three to the queen in partner's major is shown over the jump raise", "KJ54.Q32.AK54.32", kClubsJumpRaised,
     {'c', false, false, true}, "3H"},
    {"the king and queen doubleton in partner's major is shown over the jump raise", "AJ543.KQ.KJ54.32",
     kClubsJumpRaised, {'c', false, false, true}, "3H"},
    {"in a two-over-one auction the agreed third suit is bid again", "K54.AQ5.2.KJ5432", kHeartsBackAfterTwoOverOne,
     {'d', true, false, false, true}, "3D"},
    {"eighteen with diamonds as long as clubs shows diamonds", "AQ4.K2.AQ54.KJ54", kClubsDiamondsClubs, {'c'}, "3D"},
    {"sixteen and a stopper in the unbid suits jumps to game in notrump", "AQ4.K32.AQ54.K54",
     kClubsDiamondsThenClubPreference, {'c'}, "3N"},
    {"three to the king in partner's major is raised with the Acol switch", "AQ54.K32.KQ54.K2", kClubsJumpRaised,
     {'c', true}, "3H", {{"ACOLF", 1}}},
};
INSTANTIATE_TEST_SUITE_P(Open3MoreMinorAgreedNewSuits, Open3MoreMiddle, ::testing::ValuesIn(kMinorAgreedNewSuits),
                         RowName);

const MoreRow kMinorAgreedPasses[] = {
    {"a weak hand with few stoppers passes the jump raise", "Q6543.32.KJ54.K2", kClubsJumpRaised,
     {'c', true, false, true}, "wants pass"},
    {"no stopper outside the agreed third suit passes", "432.Q6543.KJ54.2", kHeartsSpadesClubsRaised, {'c', true},
     "wants pass"},
    {"a minimum with partner's preference and no stoppers passes", "5432.32.AKJ4.432", kClubsPreferenceAtTwo,
     {'c', true}, "wants pass"},
    {"twelve with no longest suit passes the jump raise", "AQ54.2.KJ54.Q654", kClubsJumpRaised,
     {'c', true, false, true}, "wants pass"},
};
INSTANTIATE_TEST_SUITE_P(Open3MoreMinorAgreedPasses, Open3MoreMiddle, ::testing::ValuesIn(kMinorAgreedPasses), RowName);

const MoreRow kMinorAgreedSlam[] = {
    {"two aces and twenty-one over a two-over-one jump cue-bid an ace", "A2.K3.AK4.KQJ543", kDiamondsJumpThenHearts,
     {'d', false, false, true, true}, "3S"},
    {"twenty with the ace of partner's suit and a long diamond suit asks for aces", "2.AQ3.K4.AKQJ543",
     kDiamondsJumpThenHearts, {'d', false, false, true, true}, "4N"},
};
INSTANTIATE_TEST_SUITE_P(Open3MoreMinorAgreedSlam, Open3MoreMiddle, ::testing::ValuesIn(kMinorAgreedSlam), RowName);

// ---- The completion decider: the call made, "" when none of its rules
// fired.

class Open3MoreCompletion : public ::testing::TestWithParam<MoreRow> {};

TEST_P(Open3MoreCompletion, MakesTheCallItsRowSays)
{
    const MoreRow& row = GetParam();
    PrefsRestore keep;
    SetUpRow(row);
    bool decided = false;
    const i32 before = RecordedCallCount();
    CompleteOpen3(decided);
    const i32 made = RecordedCallCount() - before;
    EXPECT_LE(made, 1) << "one call a turn";
    EXPECT_EQ(made > 0 ? LastCallText() : "", row.Expected) << row.Name << ": " << row.Hand;
    EXPECT_EQ(PassChosenF, std::string(row.Expected) == "P");
}

// 1D 1S 2H (a reverse), partner's 2NT.
const std::vector<std::string> kReverseThenTwoNotrump = {"1D", "P", "1S", "P", "2H", "P", "2N", "P"};
// 1C 1H 1NT, partner's jump to 3H.
const std::vector<std::string> kNotrumpThenHeartsJump = {"1C", "P", "1H", "P", "1N", "P", "3H", "P"};
// 1D 1S 2H (a reverse), partner's 2S.
const std::vector<std::string> kReverseThenSpades = {"1D", "P", "1S", "P", "2H", "P", "2S", "P"};
// 1C 1H 2D (a reverse), partner's 2H.
const std::vector<std::string> kClubsReverseThenHearts = {"1C", "P", "1H", "P", "2D", "P", "2H", "P"};
// 1S 2C 2H, partner's 3C.
const std::vector<std::string> kTwoOverOneClubsRebid = {"1S", "P", "2C", "P", "2H", "P", "3C", "P"};
// 1S 2C 2NT, partner's 3C.
const std::vector<std::string> kTwoOverOneThenNotrump = {"1S", "P", "2C", "P", "2N", "P", "3C", "P"};
// 1S 2D 2H, partner's 3D.
const std::vector<std::string> kTwoDiamondsRebid = {"1S", "P", "2D", "P", "2H", "P", "3D", "P"};
// 1C 1D 1H, partner's 2D.
const std::vector<std::string> kDiamondsRebidAtTwo = {"1C", "P", "1D", "P", "1H", "P", "2D", "P"};
// 1C 1D 1H, partner's jump to 3D.
const std::vector<std::string> kDiamondsJumpRebid = {"1C", "P", "1D", "P", "1H", "P", "3D", "P"};

const MoreRow kReverseAndNotrump[] = {
    {"three cards in partner's suit after the reverse and 2NT: raise it", "A32.AKQ4.2.AKJ54", kReverseThenTwoNotrump,
     {'b', false, false, false, false, true}, "3S"},
    {"a short fit for partner's jump in hearts: game in notrump", "KQ4.32.AQ54.KJ54", kNotrumpThenHeartsJump,
     {'b', false, false, true}, "3N"},
    {"a minimum reverse with the fourth suit open passes partner's rebid", "2.AQ54.432.AK543", kReverseThenSpades,
     {'b', false, false, false, false, true}, "P"},
    {"a minimum reverse with a singleton king passes partner's rebid", "AQ4.K.A5432.J543", kClubsReverseThenHearts,
     {'b', false, false, false, false, true}, "P"},
    {"nineteen in a two-over-one auction bids the fourth suit", "AKJ54.AKQ4.2.K32", kTwoOverOneClubsRebid,
     {'b', false, false, false, true}, "3D"},
    {"eighteen after 2NT in a two-over-one auction jumps to 4NT", "AKJ5.KQ4.32.KQ32", kTwoOverOneThenNotrump,
     {'b', false, true, false, true}, "4N"},
    {"sixteen in a two-over-one auction with the fourth suit stopped bids notrump", "AKJ54.KQ54.2.K32",
     kTwoOverOneClubsRebid, {'b', false, false, false, true}, "3N"},
    {"a balanced fifteen with the fourth suit stopped bids notrump", "AKJ5.KQ54.K32.32", kTwoDiamondsRebid, {},
     "3N"},
};
// 2C 2NT 3H, partner's 3S.
const std::vector<std::string> kStrongTwoSpades = {"2C", "P", "2N", "P", "3H", "P", "3S", "P"};
// 1C 1NT 2D, partner's 2NT.
const std::vector<std::string> kNotrumpResponseThenTwoNotrump = {"1C", "P", "1N", "P", "2D", "P", "2N", "P"};

const MoreRow kStrongHands[] = {
    {"with the Acol switch three aces and a fit in partner's suit ask for aces", "AKJ4.AKQ54.A.K32",
     kStrongTwoSpades, {}, "4N", {{"ACOLF", 1}}},
    {"twenty-four with three aces after the reverse and 2NT names an unbid side suit", "A2.AKQ4.AKJ54.K2",
     kNotrumpResponseThenTwoNotrump, {'b', false, false, false, false, true}, "3S"},
};
INSTANTIATE_TEST_SUITE_P(Open3MoreStrongHands, Open3MoreCompletion, ::testing::ValuesIn(kStrongHands), RowName);

INSTANTIATE_TEST_SUITE_P(Open3MoreReverseAndNotrump, Open3MoreCompletion, ::testing::ValuesIn(kReverseAndNotrump),
                         RowName);

// 1D 2C 2H, partner's jump to 3C.
const std::vector<std::string> kTwoClubsJumpRebid = {"1D", "P", "2C", "P", "2H", "P", "3C", "P"};

const MoreRow kCallFlagClear[] = {
    {"sixteen with no shortness and the fourth suit stopped bids 2NT", "AQ.AKJ4.KJ543.32", kDiamondsRebidAtTwo, {},
     "2N"},
    {"twenty-two with three aces and a fit for partner's jump rebid asks for aces", "A.AKJ4.AKJ54.Q32",
     kDiamondsJumpRebid, {'b', false, false, true}, "4N"},
    {"a good stopper in the unbid suit bids game in notrump over the jump rebid", "KQ.AJ54.32.KJ543",
     kTwoClubsJumpRebid, {'b', false, false, true}, "3N"},
    {"twenty-one with no spades after the raised reverse bids notrump", ".AKJ4.KQ54.AKJ43", kReverseThenSpades,
     {'b', false, false, false, false, true}, "2N"},
    {"eighteen with no hearts after the raised reverse bids the fourth suit", "KQ54..AKJ54.AJ43",
     kClubsReverseThenHearts,
     {'b', false, false, false, false, true}, "2S"},
    {"twelve with the long clubs and an unbid suit stopped bids game in notrump", "K3.AJ54.KJ543.32",
     kDiamondsJumpRebid, {'b', false, false, true}, "3N"},
};
INSTANTIATE_TEST_SUITE_P(Open3MoreCallFlagClear, Open3MoreCompletion, ::testing::ValuesIn(kCallFlagClear), RowName);

// 1C 1H 2C, partner's 2S.
const std::vector<std::string> kClubsRebidThenSpades = {"1C", "P", "1H", "P", "2C", "P", "2S", "P"};
// 1C 1H 2C, partner's 2D.
const std::vector<std::string> kClubsRebidThenDiamonds = {"1C", "P", "1H", "P", "2C", "P", "2D", "P"};

const MoreRow kFirstSuitRebid[] = {
    {"the unshown suit stopped: notrump over partner's new major", "Q32.K2.AKJ54.KJ4", kClubsRebidThenSpades,
     {'b', true}, "2N"},
    {"a void in partner's new suit: jump raise of partner's first major", ".KJ4.AKJ543.Q432", kClubsRebidThenSpades,
     {'b', true}, "3H"},
    {"a singleton in partner's major and the unbid suit stopped: notrump", "KQ54.2.AKJ54.Q54",
     kClubsRebidThenDiamonds, {'b', true}, "2N"},
    {"four cards in partner's major and a good fifteen: jump raise", "2.AJ54.AKJ54.Q32", kClubsRebidThenDiamonds,
     {'b', true}, "3H"},
};
INSTANTIATE_TEST_SUITE_P(Open3MoreFirstSuitRebid, Open3MoreCompletion, ::testing::ValuesIn(kFirstSuitRebid), RowName);

// 1H (1S) 2C, partner's cue bid of their spades.
const std::vector<std::string> kHeartsRebidThenTheirSpades = {"1H", "1S", "2C", "P", "2H", "P", "2S", "P"};
// 1D (1S) 2C 2D, partner's 2H.
const std::vector<std::string> kDiamondsRebidThenHearts = {"1D", "1S", "2C", "P", "2D", "P", "2H", "P"};
// 1C (1S) 2D, partner's jump rebid of diamonds.
const std::vector<std::string> kContestedDiamondsJumpRebid = {"1C", "1S", "2D", "P", "2H", "P", "3D", "P"};

const MoreRow kContested[] = {
    {"a long minimum with their suit stopped answers partner's cue bid in notrump", "KQ4.AKJ543.32.32",
     kHeartsRebidThenTheirSpades, {'b', true, true}, "2N"},
    {"a long minimum with their suit stopped bids notrump over partner's new suit", "KQ4.32.32.AKJ543",
     kDiamondsRebidThenHearts, {'b', true}, "2N"},
    {"the queen doubleton and a singleton in their suit raise partner's jump rebid", "2.AKJ43.AJ54.Q2",
     kContestedDiamondsJumpRebid, {'b', false, false, true}, "4D"},
};
INSTANTIATE_TEST_SUITE_P(Open3MoreContested, Open3MoreCompletion, ::testing::ValuesIn(kContested), RowName);

} // namespace
