// The later calls of an auction the side began with a two-level opening,
// the answer to an Acol strong two and the call over the opponents' four of
// a major, each from a fixed hand after a fixed auction (hands are written
// spades.hearts.clubs.diamonds; North deals).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/two_bids/two_bids.h"
#include "bidding/two_bids/entries.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string Squash(const char* text)
{
    std::string name;
    for (const char* p = text; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

// ---- The later calls after the side's two-level opening ----

struct LaterRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from North, the dealer
    bool Stayman;                    // North-South have used Stayman
    bool TransferPending;
    const char* Expected;            // the call made, or "-" for a chosen pass with no call
};

void PrintTo(const LaterRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }
std::string LaterName(const ::testing::TestParamInfo<LaterRow>& info) { return Squash(info.param.Name); }

class AfterTwoOpening : public ::testing::TestWithParam<LaterRow> {};

TEST_P(AfterTwoOpening, CallsAsTheRulesSay)
{
    const LaterRow& row = GetParam();
    SetConvs({});
    SetUpTurn(row.Hand, 1, row.Calls);
    Auction.StaymanNS = row.Stayman;
    TransferPendingF = row.TransferPending;
    PassChosenF = false;
    const std::size_t before = AuctionCalls.size();
    BidAfterTwoOpening();
    if (std::string(row.Expected) == "-") {
        EXPECT_TRUE(PassChosenF) << row.Name;
        EXPECT_EQ(AuctionCalls.size(), before) << row.Name;
    } else {
        EXPECT_FALSE(PassChosenF) << row.Name;
        ASSERT_EQ(AuctionCalls.size(), before + 1) << row.Name;
        EXPECT_EQ(LastCallText(), row.Expected) << row.Name;
    }
    TransferPendingF = false;
}

const std::vector<std::string> kStaymanOverTwoNT = {"2C", "P", "2D", "P", "2N", "P", "3C", "P"};
const std::vector<std::string> kFourOverThreeNT = {"2C", "P", "2D", "P", "3N", "P", "4H", "P"};

const LaterRow kFirstRules[] = {
    {"Stayman over 2NT with four hearts shows hearts", "AK32.AKQ2.AQ2.K2", kStaymanOverTwoNT, true, false, "3H"},
    {"Stayman over 2NT with four spades only shows spades", "AKQ2.K32.AQ2.AK2", kStaymanOverTwoNT, true, false, "3S"},
    {"Stayman over 2NT with no major and a flat hand bids 3NT", "AK2.KQ2.AQ32.AK2", kStaymanOverTwoNT, true, false, "3N"},
    {"Stayman over 2NT unbalanced without a major denies with 3D", "AK2.K2.AQ32.AKJ2", kStaymanOverTwoNT, true, false,
     "3D"},
    {"26 points and three aces over partner's 4H: 6NT", "AK2.KQ2.AQJ2.AK2", kFourOverThreeNT, false, false, "6N"},
    {"24 adjusted points, two aces and three hearts ask for aces", "KQ2.AK2.KQJ2.AK2", kFourOverThreeNT, false, false,
     "4N"},
    {"a 3NT rebid without slam values passes partner's 4H", "KQ2.QJ2.KQJ2.AK2", kFourOverThreeNT, false, false, "P"},
    {"their four-level bid over a pending transfer is doubled", "AK2.KQ2.AQJ2.AK2",
     {"2C", "P", "2D", "P", "2N", "P", "3D", "4S"}, false, true, "X"},
    {"a void, three aces and a second suit over partner's 3NT ask for aces with Gerber", "AKJ32.AQ32.AKQ2.",
     {"2C", "P", "2N", "P", "3C", "P", "3N", "P"}, false, false, "4C"},
};
INSTANTIATE_TEST_SUITE_P(FirstRules, AfterTwoOpening, ::testing::ValuesIn(kFirstRules), LaterName);

const std::vector<std::string> kThreeNTAfterDiamondPositive = {"2C", "P", "3D", "P", "3S", "P", "3N", "P"};

const LaterRow kSlamRules[] = {
    {"a six-card suit after a diamond positive and 3NT: game in it", "AKQJ32.AK2.A2.32", kThreeNTAfterDiamondPositive,
     false, false, "4S"},
    {"24 total points after a diamond positive and 3NT: slam", "AKQJ32.AK2.AQ.32", kThreeNTAfterDiamondPositive, false,
     false, "6S"},
    {"a singleton and three aces after a diamond positive: Gerber", "AKQJ32.AKQ.AKQ.3", kThreeNTAfterDiamondPositive,
     false, false, "4C"},
};
INSTANTIATE_TEST_SUITE_P(SlamRules, AfterTwoOpening, ::testing::ValuesIn(kSlamRules), LaterName);

const LaterRow kGameRules[] = {
    {"27 points over partner's quantitative 4NT: 6NT", "AK2.AKQ32.AQ2.K2", {"2H", "P", "2N", "P", "3N", "P", "4N", "P"},
     false, false, "6N"},
    {"a weak two in a minor passes partner's 3NT", "32.32.K32.AQJ432", {"2D", "P", "2N", "P", "3C", "P", "3N", "P"},
     false, false, "-"},
};
INSTANTIATE_TEST_SUITE_P(GameRules, AfterTwoOpening, ::testing::ValuesIn(kGameRules), LaterName);

const LaterRow kLongSuitRules[] = {
    {"a six-card major after partner's 3NT: four of it", "32.KQJ432.K32.32", {"2H", "P", "2N", "P", "3C", "P", "3N", "P"},
     false, false, "4H"},
    {"a seven-card minor after partner's 3H: five of it", "32.2.432.AKJT432", {"2D", "P", "2N", "P", "3D", "P", "3H", "P"},
     false, false, "5D"},
};
INSTANTIATE_TEST_SUITE_P(LongSuitRules, AfterTwoOpening, ::testing::ValuesIn(kLongSuitRules), LaterName);

const LaterRow kJumpShiftRules[] = {
    {"21 points, a singleton and two aces over 3NT name a new suit", "AKJ2.AQ32.AKQ2.3",
     {"2C", "P", "2N", "P", "3C", "P", "3N", "P"}, false, false, "4S"},
};
INSTANTIATE_TEST_SUITE_P(JumpShiftRules, AfterTwoOpening, ::testing::ValuesIn(kJumpShiftRules), LaterName);

const LaterRow kClosingRules[] = {
    {"23 points over partner's 3NT name the four-card major", "AK2.AQ32.KQ2.AQ2",
     {"2H", "P", "3C", "P", "3D", "P", "3N", "P"}, false, false, "4H"},
};
INSTANTIATE_TEST_SUITE_P(ClosingRules, AfterTwoOpening, ::testing::ValuesIn(kClosingRules), LaterName);

const std::vector<std::string> kTwoNTOverSpades = {"2C", "P", "2D", "P", "2S", "P", "2N", "P"};

const LaterRow kAgreedRules[] = {
    {"a six-card suit over partner's 2NT rebids it", "AKQJ32.AK2.K2.32", kTwoNTOverSpades, false, false, "3S"},
    {"25 points and a six-card suit over 2NT jump to four", "AKQJ32.AK2.AK2.3", kTwoNTOverSpades, false, false, "4S"},
};
INSTANTIATE_TEST_SUITE_P(AgreedRules, AfterTwoOpening, ::testing::ValuesIn(kAgreedRules), LaterName);

TEST(AfterTwoOpeningGuards, ADoubleOfPartnersDoubledContractIsNeverMade)
{
    SetConvs({});
    SetUpTurn("AK2.KQ2.AQJ2.AK2", 1, {"2C", "P", "2D", "P", "2N", "P", "3D", "P", "3H", "4S", "X", "P"});
    TransferPendingF = true;
    PassChosenF = false;
    BidAfterTwoOpening();
    EXPECT_NE(LastCallText(), "XX");
    EXPECT_NE(LastCallText(), "X");
    TransferPendingF = false;
}

// ---- The answer to partner's Acol strong two ----

struct AcolRow {
    const char* Name;
    const char* Hand;
    const char* Opening;  // partner's strong two
    bool Herbert;
    WideChar Strain;      // 'b': no answer chosen
    WideChar Level;       // the level the answer writes; 0 when not checked
    bool Negative;        // the negative marks the call as special
};

void PrintTo(const AcolRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }
std::string AcolName(const ::testing::TestParamInfo<AcolRow>& info) { return Squash(info.param.Name); }

class AcolStrongTwoAnswer : public ::testing::TestWithParam<AcolRow> {
protected:
    void TearDown() override { SetConvs({{"ACOLF", 0}, {"HerbF", 0}}); }
};

TEST_P(AcolStrongTwoAnswer, AnswersAsTheRulesSay)
{
    const AcolRow& row = GetParam();
    SetConvs({{"ACOLF", 1}, {"HerbF", row.Herbert ? 1 : 0}});
    SetUpTurn(row.Hand, 1, {row.Opening, "P"});
    SpecialCallF = false;
    HerbertNegativeAlert = false;
    Auction.NewLevel = '2';
    WideChar strain = 'b';
    bool made = false;
    AnswerAcolStrongTwo(strain, made);
    EXPECT_EQ(made, row.Strain != 'b') << row.Name;
    EXPECT_EQ(strain, row.Strain) << row.Name;
    if (row.Level != 0) {
        EXPECT_EQ(Auction.NewLevel, row.Level) << row.Name;
    }
    EXPECT_EQ(SpecialCallF, row.Negative) << row.Name;
    // The Herbert alert stays only on a Herbert negative.
    EXPECT_EQ(HerbertNegativeAlert, row.Negative && row.Herbert) << row.Name;
}

const AcolRow kAcolAnswers[] = {
    {"a weak hand with one quick trick answers 2NT", "A32.932.85432.32", "2H", false, 't', '1', true},
    {"a weak hand without a quick trick answers 2NT", "Q32.J32.Q5432.32", "2H", false, 't', '1', true},
    {"with Herbert negatives the weak hand names the next suit", "Q32.J32.Q5432.32", "2H", true, 's', '1', true},
    {"Herbert negative over spades is clubs", "32.QJ32.Q5432.32", "2S", true, 'c', '1', true},
    {"seven points with two quick tricks: the raise with three trumps", "AK2.932.85432.32", "2H", false, 'h', '1', false},
    {"a void alone makes a weak hand positive", "Q432.J32.Q95432.", "2H", false, 'c', '1', false},
    {"three-card major support, no ace and two kings: game", "K32.KQ32.J5432.2", "2S", false, 's', '4', false},
    {"balanced 11 points: 3NT", "KQ.Q32.KJ32.5432", "2S", false, 't', '3', false},
    {"with Herbert negatives the positive in that suit jumps", "AQ9432.32.K32.32", "2H", true, 's', '3', false},
    {"without Herbert negatives a solid suit jumps to four", "32.32.AKQJ32.432", "2H", false, 'c', '4', false},
};
INSTANTIATE_TEST_SUITE_P(Answers, AcolStrongTwoAnswer, ::testing::ValuesIn(kAcolAnswers), AcolName);

TEST(HerbertNegative, IsTheNextSuitUpFromPartnersStrongTwo)
{
    SetConvs({{"ACOLF", 1}, {"HerbF", 1}});
    SetUpTurn("32.32.5432.65432", 1, {"2D", "P"});
    HerbertNegativeAlert = false;
    EXPECT_EQ(HerbertNegativeSuit(), 'h');
    EXPECT_TRUE(HerbertNegativeAlert);
    SetConvs({{"ACOLF", 0}, {"HerbF", 0}});
}

// ---- The call over the opponents' four of a major ----

struct FourMajorRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;  // the bid or double; "" when nothing is chosen
};

void PrintTo(const FourMajorRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }
std::string FourMajorName(const ::testing::TestParamInfo<FourMajorRow>& info) { return Squash(info.param.Name); }

class OverTheirFourMajor : public ::testing::TestWithParam<FourMajorRow> {};

TEST_P(OverTheirFourMajor, ChoosesAsTheRulesSay)
{
    const FourMajorRow& row = GetParam();
    SetConvs({});
    SetUpTurn(row.Hand, 1, row.Calls);
    const std::size_t before = AuctionCalls.size();
    Auction.NewLevel = '4';
    bool decided = false;
    WideChar strain = 'b';
    CallOverOppFourMajor(decided, strain);
    const std::string expected = row.Expected;
    if (expected.empty()) {
        EXPECT_FALSE(decided) << row.Name;
        EXPECT_EQ(strain, 'b') << row.Name;
        return;
    }
    ASSERT_TRUE(decided) << row.Name;
    if (expected == "X") {
        EXPECT_EQ(AuctionCalls.size(), before + 1) << row.Name;
        EXPECT_EQ(LastCallText(), "X") << row.Name;
        return;
    }
    EXPECT_EQ(AuctionCalls.size(), before) << row.Name;
    EXPECT_EQ(std::string(1, static_cast<char>(Auction.NewLevel)) + static_cast<char>(std::toupper(strain)),
              expected)
        << row.Name;
}

const FourMajorRow kOverFourMajor[] = {
    {"25 points and eight clubs overcall", "A.32.AKQJ9432.A2", {"4H"}, "1C"},
    {"28 points, seven clubs with the queen third, three aces and a void: six", ".AKQJ432.AK.AKQ2", {"4S"}, "6H"},
    {"four spades headed by the queen third and both minors: double", "AKQ2.2.K432.AQ32", {"4H"}, "X"},
    {"a flat 12-count stays out", "Q32.Q32.K432.A32", {"4H"}, ""},
    {"over 4S nine hearts headed by the queen third overcall", "2.AKQJT9876.32.A", {"4S"}, "1H"},
};
INSTANTIATE_TEST_SUITE_P(Rules, OverTheirFourMajor, ::testing::ValuesIn(kOverFourMajor), FourMajorName);

// Through the second call: partner opened 1C and the opponents jumped to 4H.
struct FourMajorTurnRow {
    const char* Name;
    const char* Hand;
    const char* Expected;
};

const FourMajorTurnRow kFourMajorTurns[] = {
    {"ten points with a heart stopper double their overcall for penalty", "Q32.Q32.K432.A32", "X"},
    {"four spades, a singleton heart and both minors double", "AKQ2.2.K432.AQ32", "X"},
    {"seven solid spades bid four spades", "AKQJT98.2.A2.AK2", "4S"},
};

void PrintTo(const FourMajorTurnRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }
std::string TurnName(const ::testing::TestParamInfo<FourMajorTurnRow>& info) { return Squash(info.param.Name); }

class OverTheirFourMajorTurn : public ::testing::TestWithParam<FourMajorTurnRow> {};

TEST_P(OverTheirFourMajorTurn, TheSecondCallReachesTheRules)
{
    const FourMajorTurnRow& row = GetParam();
    SetConvs({});
    EXPECT_EQ(CallAfter(row.Hand, 1, {"1C", "4H"}), row.Expected) << row.Name;
}
INSTANTIATE_TEST_SUITE_P(Turns, OverTheirFourMajorTurn, ::testing::ValuesIn(kFourMajorTurns), TurnName);

TEST(OverTheirFourMajorGuards, NoDoubleOfAContractPartnerHasDoubled)
{
    SetConvs({});
    SetUpTurn("AKQ2.2.K432.AQ32", 1, {"4H", "X", "P"});
    bool decided = false;
    WideChar strain = 'b';
    const std::size_t before = AuctionCalls.size();
    CallOverOppFourMajor(decided, strain);
    EXPECT_EQ(AuctionCalls.size(), before);
    EXPECT_NE(LastCallText(), "XX");
}

} // namespace
