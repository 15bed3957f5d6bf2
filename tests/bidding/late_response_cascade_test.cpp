// The last-resort cascade of the sixth call, run as the late-auction decider
// runs it: North's hand loaded (spades, hearts, clubs, diamonds), the
// auction from South's deal (every call of the side booked), the side's
// marks the earlier call makers leave, and the cascade's outcome: the call
// it made, "pass wanted" (no call made, the caller passes), or "nothing".
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The side's marks as the earlier rounds leave them.
struct Marks {
    bool SideFlag = false;
    bool TwoOverOne = false;
    bool Jump = false;
    bool Reverse = false;
    WideChar Agreed = 'b';
};

struct CascadeRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from South's deal; North acts next
    Marks Side;
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
};

void PrintTo(const CascadeRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<CascadeRow>;

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"BlackWoodF", 1},
                                            {"GerberF", 1}, {"Forcing1NTF", 1}};

// Sets up North's sixth-call turn and runs the cascade.
std::string CascadeOutcome(const CascadeRow& row)
{
    PrefsRestore keep;
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    const i32 seat = SetUpTurn(row.Hand, 3, row.Calls);
    EXPECT_EQ(seat, 1) << "North acts";
    ReverseMade = row.Side.Reverse;
    SetSideFlag(row.Side.SideFlag);
    if (row.Side.TwoOverOne) MarkSideTwoOverOne();
    if (row.Side.Jump) MarkSideJumpBid();
    if (row.Side.Agreed != 'b') SetSideAgreedSuit(row.Side.Agreed);
    EXPECT_EQ(SideRound(), 5) << "the side's sixth call";
    PassChosenF = false;
    bool decided = false, passWanted = false;
    const i32 before = RecordedCallCount();
    LateResponseCascade(decided, passWanted);
    const i32 made = RecordedCallCount() - before;
    EXPECT_LE(made, 1) << "at most one call";
    if (passWanted) {
        EXPECT_EQ(made, 0) << "a pass asked for is made by the caller";
        EXPECT_FALSE(decided);
        return "pass wanted";
    }
    if (!decided) {
        EXPECT_EQ(made, 0) << "nothing decided, nothing called";
        return "nothing";
    }
    return made == 1 ? LastCallText() : "no call";
}

class LateResponseCascadeRows : public ::testing::TestWithParam<CascadeRow> {};

TEST_P(LateResponseCascadeRows, EndsAsItsRowSays)
{
    const CascadeRow& row = GetParam();
    EXPECT_EQ(CascadeOutcome(row), row.Expected) << row.Name << ": " << row.Hand;
}

const Marks kPlain{};
const Marks kFlag{.SideFlag = true};
const Marks kTwoOverOne{.TwoOverOne = true};
const Marks kFlagTwoOverOne{.SideFlag = true, .TwoOverOne = true};
const Marks kJump{.Jump = true};
const Marks kReverse{.Reverse = true};

// 1S 2C 2S 3C 3S: partner's spades three times.
const std::vector<std::string> kSpadesThrice = {"1S", "P", "2C", "P", "2S", "P", "3C", "P", "3S", "P"};
// 1S 2D 2N 3N 4D: our diamonds raised over our 3NT.
const std::vector<std::string> kDiamondsOverThreeNotrump = {"1S", "P", "2D", "P", "2N", "P", "3N", "P", "4D", "P"};
// 1C 1H 1S 3H (our jump) 3N.
const std::vector<std::string> kJumpThenThreeNotrump = {"1C", "P", "1H", "P", "1S", "P", "3H", "P", "3N", "P"};
// 1D 1S 2C 2H 3H: our hearts raised.
const std::vector<std::string> kHeartsRaised = {"1D", "P", "1S", "P", "2C", "P", "2H", "P", "3H", "P"};
// 1N 2H 2N 3C 3D: partner's notrump, then diamonds.
const std::vector<std::string> kNotrumpThenDiamonds = {"1N", "P", "2H", "P", "2N", "P", "3C", "P", "3D", "P"};
// 1C 1S 2C 2S 3N.
const std::vector<std::string> kSpadesTwiceThenThreeNotrump = {"1C", "P", "1S", "P", "2C", "P", "2S", "P", "3N", "P"};
// 1H 3C (our jump shift) 3D 3H 3N.
const std::vector<std::string> kJumpShiftThenThreeNotrump = {"1H", "P", "3CJ", "P", "3D", "P", "3H", "P", "3N", "P"};
// 1C 1H 3D (partner's jump shift) 3S 4D.
const std::vector<std::string> kPartnersJumpShift = {"1C", "P", "1H", "P", "3DJ", "P", "3S", "P", "4D", "P"};

const CascadeRow kOpeningRows[] = {
    {"a minor agreed over our 3NT with two aces asks for aces", "K2.A43.K32.AKJ54", kDiamondsOverThreeNotrump,
     {.TwoOverOne = true, .Agreed = 'd'}, "4N", {{"GerberF", 0}}},
    {"the same where an ask does not suit (Gerber on above three): five of the minor", "K2.A43.K32.AKJ54",
     kDiamondsOverThreeNotrump, {.TwoOverOne = true, .Agreed = 'd'}, "5D"},
    {"partner's 3NT after our jump with a good six-card suit: Gerber", "A4.AKQ9532.K2.32", kJumpThenThreeNotrump, kJump,
     "4C"},
    {"our hearts agreed with a void: the spade ace is cue-bid", "AKQ5.KQ54.AKJ32.", kHeartsRaised,
     {.Agreed = 'h'}, "3S"},
    {"the one ace in the agreed suit: the void is cue-bid", "KQJ5.AKQ4.KQJ32.", kHeartsRaised, {.Agreed = 'h'},
     "4D"},
    {"an unsupported two-suiter over partner's notrump: notrump", "2.KJ954.AQ954.Q2", kNotrumpThenDiamonds, kFlag,
     "3N"},
    {"partner's spades three times, three aces and a king: six spades", "K5.AK4.AKQJ54.A3", kSpadesThrice, kFlag, "6S"},
    {"a long major and a void over partner's 3NT: back to the major", "AJ9854.KQ43..Q32",
     kSpadesTwiceThenThreeNotrump, kFlag, "4S"},
    {"partner's 3NT after our jump shift with three aces: Gerber", "A.AKJ54.AKQ543.2", kJumpShiftThenThreeNotrump, kFlag,
     "4C"},
    {"after partner's jump shift, hearts beside five spades", "AKJ54.AQ8732.2.3", kPartnersJumpShift, kFlag, "4H"},
};
INSTANTIATE_TEST_SUITE_P(OpeningRules, LateResponseCascadeRows, ::testing::ValuesIn(kOpeningRows), RowName);

// 1S 2H 2S 3C 3S: partner's spades three times, our hearts and clubs.
const std::vector<std::string> kSpadesOverOurTwoSuits = {"1S", "P", "2H", "P", "2S", "P", "3C", "P", "3S", "P"};
// The same with partner's jump to game.
const std::vector<std::string> kSpadeGameOverOurTwoSuits = {"1S", "P", "2H", "P", "2S", "P", "3C", "P", "4S", "P"};
// 1S 2H 3C 3D 4S: partner back to spades at game.
const std::vector<std::string> kSpadeGameAfterClubs = {"1S", "P", "2H", "P", "3C", "P", "3D", "P", "4S", "P"};
// 1S 2H 2S 3C 3D.
const std::vector<std::string> kDiamondsLast = {"1S", "P", "2H", "P", "2S", "P", "3C", "P", "3D", "P"};
// 1S 2H 3C 3D 3S: two over one, partner back to spades.
const std::vector<std::string> kTwoOverOneBackToSpades = {"1S", "P", "2H", "P", "3C", "P", "3D", "P", "3S", "P"};
// 1S 2C 3D 3H 4D: two over one, partner's diamonds repeated.
const std::vector<std::string> kTwoOverOneDiamonds = {"1S", "P", "2C", "P", "3D", "P", "3H", "P", "4D", "P"};

const CascadeRow kTwoSuiterRows[] = {
    {"the side's major bid three times: raise it below game", "K2.AQ954.KQ954.2", kSpadesOverOurTwoSuits, kFlag, "4S"},
    {"at game in partner's major with our second suit lower: pass", "2.AQ954.K2.KQ954", kSpadeGameAfterClubs, kFlag,
     "pass wanted"},
    {"at game in the side's major with a void in it: pass", ".AQ9543.KQ9543.2", kSpadeGameOverOurTwoSuits, kFlag,
     "pass wanted"},
    {"a solid seven-card suit and a void in partner's suit: show it", "2.AQ954.AKQJ954.", kDiamondsLast, kFlag, "4C"},
    {"two over one with sixteen and a doubleton of our major: back to it", "Q2.AK954.AK954.2", kTwoOverOneDiamonds,
     kFlagTwoOverOne, "4S"},
    {"two over one, partner back in spades: raise them with a singleton king", "K.AK954.32.AQ954",
     kTwoOverOneBackToSpades, kFlagTwoOverOne, "4S"},
};
INSTANTIATE_TEST_SUITE_P(TwoSuiters, LateResponseCascadeRows, ::testing::ValuesIn(kTwoSuiterRows), RowName);

// 1S 2C 2S 2N 3S: two over one, partner's spades at three.
const std::vector<std::string> kThreeSpadesAfterTwoNotrump = {"1S", "P", "2C", "P", "2S", "P", "2N", "P", "3S", "P"};
// 1S 2C 2D 2H 3D: partner's diamonds repeated.
const std::vector<std::string> kDiamondsRepeated = {"1S", "P", "2C", "P", "2D", "P", "2H", "P", "3D", "P"};
// 1S 2C 2H 2N 3H: partner's hearts repeated over spades.
const std::vector<std::string> kHeartsRepeated = {"1S", "P", "2C", "P", "2H", "P", "2N", "P", "3H", "P"};
// 1D 1S 2H 2N 3H: partner's reverse and hearts again.
const std::vector<std::string> kReverseThenHearts = {"1D", "P", "1S", "P", "2H", "P", "2N", "P", "3H", "P"};
// Pass (1H) P P X, 2C 2H (their suit) 2S 3D: our take-out double.
const std::vector<std::string> kAfterOurTakeoutDouble = {"P", "1H", "P", "P", "X", "P", "2C",
                                                         "P", "2H", "P", "2S", "P", "3D", "P"};
// 1H (1S) 2C 2D 2H 3D: the opponents' spades.
const std::vector<std::string> kAfterTheirSpades = {"1H", "1S", "2C", "P", "2D", "P", "2H", "P", "3D", "P"};

const CascadeRow kFitRows[] = {
    {"both suits repeated, a singleton and twenty: six", "K5.AK4.AKQJ543.2", kSpadesThrice, kFlag, "6S"},
    {"two over one, partner's diamonds repeated with four of them: raise", "K2.AQ54.KJ5.Q432", kDiamondsRepeated,
     kFlagTwoOverOne, "4D"},
    {"two over one, partner's hearts repeated over spades: raise hearts", "K2.Q54.AQJ54.K32", kHeartsRepeated,
     kFlagTwoOverOne, "4H"},
    {"partner's three-level major with a weak hand: pass", "53.K432.KQ54.J32", kThreeSpadesAfterTwoNotrump, kTwoOverOne,
     "pass wanted"},
    // A later rule then raises partner's repeated spades.
    {"the same with a doubleton queen: the pass stands aside", "Q5.K432.KJ54.432", kThreeSpadesAfterTwoNotrump,
     kTwoOverOne, "4S"},
    {"fifteen and four of partner's first minor: back to it", "AQ54.Q2.K32.KJ32", kReverseThenHearts, kPlain, "4D"},
    {"their suit stopped: notrump", "KJ5.Q2.AQ54.J432", kAfterTheirSpades, kFlag, "3N"},
    {"their suit unstopped: partner's diamonds", "J54.Q2.AQ54.KJ32", kAfterTheirSpades, kFlag, "4D"},
    {"after our take-out double and partner's cue bid, their suit unstopped: partner's diamonds",
     "KQ54.32.KJ54.Q32", kAfterOurTakeoutDouble, kFlag, "4D"},
    {"their suit unstopped and no minor to support: pass", "J54.Q32.AQ654.K2", kAfterTheirSpades, kFlag, "pass wanted"},
    {"after a reverse, more of partner's first suit: back to it", "AQ54.Q2.J32.Q432", kReverseThenHearts, kReverse,
     "4D"},
    {"after a reverse, more of partner's hearts: raise them", "AQ54.Q432.J32.Q2", kReverseThenHearts, kReverse, "4H"},
};
INSTANTIATE_TEST_SUITE_P(FitRules, LateResponseCascadeRows, ::testing::ValuesIn(kFitRows), RowName);

// 1C 1H 1S 1N 2C: partner's clubs again over our 1NT.
const std::vector<std::string> kClubsOverOneNotrump = {"1C", "P", "1H", "P", "1S", "P", "1N", "P", "2C", "P"};
// 1C 1S 2D 2S 3D: partner's diamonds repeated.
const std::vector<std::string> kMinorsRepeatedOverSpades = {"1C", "P", "1S", "P", "2D", "P", "2S", "P", "3D", "P"};
// 1C 1H 2C 2S 2N.
const std::vector<std::string> kTwoNotrumpAfterClubs = {"1C", "P", "1H", "P", "2C", "P", "2S", "P", "2N", "P"};
// 1D 1H 2NJ (partner's jump shift) 3H 3N.
const std::vector<std::string> kJumpShiftTwoNotrump = {"1D", "P", "1H", "P", "2NJ", "P", "3H", "P", "3N", "P"};
// 1C 1D 1N 3D (our jump) 3N.
const std::vector<std::string> kOneNotrumpThenThree = {"1C", "P", "1D", "P", "1N", "P", "3D", "P", "3N", "P"};
// 1C 1S 1N 3S (our jump) 3N.
const std::vector<std::string> kSpadeJumpThenThree = {"1C", "P", "1S", "P", "1N", "P", "3S", "P", "3N", "P"};
// 1S 2C 2N 3C 4N: partner's 4NT over our clubs.
const std::vector<std::string> kFourNotrumpOverClubs = {"1S", "P", "2C", "P", "2N", "P", "3C", "P", "4N", "P"};
// 1S 2C 2H 3C 3H: partner's hearts after our jump.
const std::vector<std::string> kHeartsAfterOurJump = {"1S", "P", "2C", "P", "2H", "P", "3C", "P", "3H", "P"};
// 1D 2C 2H 2S 3H.
const std::vector<std::string> kHeartsOverDiamonds = {"1D", "P", "2C", "P", "2H", "P", "2S", "P", "3H", "P"};
// 1D 1S 2H 2N 3N: partner's reverse, then 3NT.
const std::vector<std::string> kReverseThenThreeNotrump = {"1D", "P", "1S", "P", "2H", "P", "2N", "P", "3N", "P"};
// 1C 1S 2D 2S 3D: partner's diamonds over our spades.
const std::vector<std::string> kDiamondsOverOurSpades = {"1C", "P", "1S", "P", "2D", "P", "2S", "P", "3D", "P"};

const CascadeRow kJumpRows[] = {
    {"a weak hand, partner's minor again over our 1NT: pass", "Q54.KJ54.2.Q5432", kClubsOverOneNotrump, kPlain,
     "pass wanted"},
    {"a good eight-card major and little for partner: show it", "AKQJ5432.Q2.2.43", kDiamondsOverOurSpades, kPlain,
     "3S"},
    {"after partner's jump shift and 3NT, unbalanced: notrump", "A2.AKJ54.K2.5432", kJumpShiftTwoNotrump, kPlain, "4N"},
    {"partner's 2NT after clubs repeated, three aces and stoppers: 4NT", "AK54.AQ54.K2.A32", kTwoNotrumpAfterClubs,
     kPlain, "4N"},
    {"partner's 3NT after our jump, the unbid suits stopped: pass", "K54.Q32.2.AQJ543", kOneNotrumpThenThree, kJump,
     "pass wanted"},
    {"partner's 3NT after our jump, a good six-card major: show it", "AKQJ54.32.32.Q32", kSpadeJumpThenThree, kJump,
     "4S"},
    {"after our jump, three of partner's first suit: back to it", "Q54.J2.AKJ543.32", kHeartsAfterOurJump, kJump, "3S"},
    {"after our jump, a weak hand and partner's major: pass", "Q54.J32.T95432.2", kHeartsOverDiamonds, kJump,
     "pass wanted"},
    {"partner's 3NT after a reverse, sixteen or more: Gerber", "AK54.Q2.K32.KQ32", kReverseThenThreeNotrump, kReverse,
     "4C"},
};
INSTANTIATE_TEST_SUITE_P(JumpRules, LateResponseCascadeRows, ::testing::ValuesIn(kJumpRows), RowName);

// Partner's quantitative 4NT: exactly fifteen total points with a good club
// suit and neither major stopped bids six clubs; more goes to six notrump.
TEST(LateResponseCascade, QuantitativeFourNotrumpTakesExactlyFifteenToSixClubs)
{
    const Marks marks{.SideFlag = true, .TwoOverOne = true, .Jump = true};
    const CascadeRow fifteen{"fifteen", "2.J54.AKT9854.A2", kFourNotrumpOverClubs, marks, "6C"};
    SetUpTurn(fifteen.Hand, 3, fifteen.Calls);
    ASSERT_EQ(TotalPts, 15) << "the hand counts fifteen";
    EXPECT_EQ(CascadeOutcome(fifteen), "6C");

    const CascadeRow sixteen{"sixteen", "2.J54.AKJ9854.A2", kFourNotrumpOverClubs, marks, "6N"};
    SetUpTurn(sixteen.Hand, 3, sixteen.Calls);
    ASSERT_EQ(TotalPts, 16) << "the hand counts sixteen";
    EXPECT_EQ(CascadeOutcome(sixteen), "6N");
    EXPECT_TRUE(SideJumpBid());
}

// Three aces with the ace of partner's suit among them is no small slam.
TEST(LateResponseCascade, ThreeAcesWithPartnersAceDoNotBidSix)
{
    const CascadeRow row{"three aces, one of them in spades", "A5.AK4.AKQJ54.K3", kSpadesThrice, kFlag, ""};
    EXPECT_NE(CascadeOutcome(row), "6S");
}

// Only the side's sixth call: a round later the rules stand aside.
TEST(LateResponseCascade, DecidesNothingAtTheSeventhCall)
{
    PrefsRestore keep;
    ResetDoubleState();
    SetConvs(kDefaults);
    std::vector<std::string> calls = kSpadesThrice;
    calls.insert(calls.end(), {"4S", "P", "5S", "P"});
    FreshDeal(3);
    SetUpTurn("K5.AK4.AKQJ54.A3", 3, calls);
    SetSideFlag(true);
    ASSERT_EQ(SideRound(), 7);
    bool decided = false, passWanted = false;
    const i32 before = RecordedCallCount();
    LateResponseCascade(decided, passWanted);
    EXPECT_FALSE(decided);
    EXPECT_FALSE(passWanted);
    EXPECT_EQ(RecordedCallCount(), before);
}

} // namespace
