// The late call rules after the Stayman rules (splinter, two-over-one and
// jump-shift auctions; partner's 3NT and reverses; slam tries, strong twos
// and long suits), run through the late-auction decider itself. A row gives
// South's hand (spades, hearts, clubs, diamonds), the auction from North's
// deal (South makes the side's sixth call), the switches changed, the
// side's agreed strain, the marks the earlier rounds would have left, and
// the call South makes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/late_call_rules.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0},      {"T15_17", 1},     {"T16_18", 0}, {"BlackWoodF", 1},
                                            {"GerberF", 1},     {"TwoWeakBidF", 1}, {"TwoStrongBidF", 0},
                                            {"BenjF", 0},       {"JTBF", 0},       {"SupportDbF", 0},
                                            {"LebensohlF", 0},  {"ACOLF", 0},      {"RKCF", 0}};

// The marks an earlier round leaves for North-South, set on South's turn.
enum Mark : unsigned {
    kNone = 0,
    kStayman = 1u << 0,
    kTwoOverOne = 1u << 1,
    kJumpBid = 1u << 2,
    kNorthSplinter = 1u << 3,
    kSouthSplinter = 1u << 4,
    kAdvanced = 1u << 5,
    kReverse = 1u << 6,
    kNorthGrandSlamForce = 1u << 7,
    kSlamStageStarted = 1u << 8,
};

struct LateRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
    WideChar Agreed = 'b';
    unsigned Marks = kNone;
    bool PassByTheseRules = true;  // a pass row: these rules choose the pass
};

void PrintTo(const LateRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }
const auto RowName = RowNameOf<LateRow>;

void SetUpSouth(const LateRow& row)
{
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    Prefs.Advanced = (row.Marks & kAdvanced) ? 1 : 0;
    FreshDeal(1);
    SetDealtHandSHCD(3, row.Hand);
    BuildPointTable();
    ScriptLongAuction(row.Calls);
    ActAs(3);
    Auction.StaymanNS = (row.Marks & kStayman) != 0;
    if (row.Marks & kTwoOverOne) MarkSideTwoOverOne();
    if (row.Marks & kJumpBid) MarkSideJumpBid();
    if (row.Marks & kNorthSplinter) SplinterBid.Bidder = 'N';
    if (row.Marks & kSouthSplinter) SplinterBid.Bidder = 'S';
    if (row.Marks & kReverse) ReverseMade = true;
    if (row.Marks & kNorthGrandSlamForce) GrandSlamForceBidder = 'N';
    if (row.Marks & kSlamStageStarted) SetSideSlamStage('0');
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
}

class LateLaterCallRows : public ::testing::TestWithParam<LateRow> {
protected:
    PrefsRestore keep_;
};

TEST_P(LateLaterCallRows, MakeTheRowsCall)
{
    const LateRow& row = GetParam();
    SetUpSouth(row);
    ASSERT_EQ(SideRound(), 5) << "South makes the side's sixth call";
    const i32 before = RecordedCallCount();
    bool decided = false;
    LateAuctionCall(decided);
    ASSERT_EQ(RecordedCallCount(), before + 1) << "exactly one call";
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
}

// ---- Stayman continuations, splinters, two-over-one auctions ----

// 1NT, Stayman, 2H, our 2S, partner's 2NT.
const std::vector<std::string> kStaymanSpadesOverHearts = {"1N", "P", "2C", "P", "2H", "P", "2S", "P", "2N", "P"};
// 1H, our 2C, partner's 4D splinter, our 4H, partner's 5H.
const std::vector<std::string> kSplinterAtFive = {"1H", "P", "2C", "P", "4D", "P", "4H", "P", "5H", "P"};
// 1S, our 2C, partner's 2S, our 3S, partner's 4C.
const std::vector<std::string> kTwoOverOneCue = {"1S", "P", "2C", "P", "2S", "P", "3S", "P", "4C", "P"};

// 1NT, Stayman, 2D, our 2H, partner's 2S.
const std::vector<std::string> kStaymanPartnersSpades = {"1N", "P", "2C", "P", "2D", "P", "2H", "P", "2S", "P"};
// 1C, our 1S, partner's 2C, our 3S, partner's 3NT.
const std::vector<std::string> kSolidSpadesOverNotrump = {"1C", "P", "1S", "P", "2C", "P", "3S", "P", "3N", "P"};

const LateRow kSplinterAndTwoOverOneRows[] = {
    {"after Stayman, partner's spades and under seventeen: pass", "Q32.KJ32.Q32.432", kStaymanPartnersSpades, {}, "P",
     'b', kStayman},
    {"a solid long suit, four aces and the slam under way: the grand slam in our second-bid strain",
     "AKQJ5432.A.A.A32", kSolidSpadesOverNotrump, {}, "7S", 'b', kSlamStageStarted},
    {"the same with three aces: the small slam", "AKQJ5432.K.A.A32", kSolidSpadesOverNotrump, {}, "6S", 'b',
     kSlamStageStarted},
    {"five-four majors, a singleton and fifteen: Gerber over partner's 2NT", "AQ432.KJ32.2.K32",
     kStaymanSpadesOverHearts, {}, "4C", 'b', kStayman},
    {"the same without shortness: back to partner's hearts", "AQ432.KJ32.K3.32", kStaymanSpadesOverHearts, {}, "3H",
     'b', kStayman},
    {"partner's splinter at the five level and eleven points: six of the major", "K32.KQ32.AJ32.32", kSplinterAtFive,
     {}, "6H", 'h', kNorthSplinter | kAdvanced},
    {"the same below the advanced level goes past the rule", "K32.KQ32.AJ32.32", kSplinterAtFive, {}, "P", 'h',
     kNorthSplinter, false},
    {"two-over-one jump with a fit, fourteen and a singleton: six", "K32.2.AKJ432.Q32", kTwoOverOneCue, {}, "6S", 's',
     kTwoOverOne | kJumpBid},
    {"the same without shortness: the agreed suit at the cheapest level", "K32.32.AKJ43.Q32", kTwoOverOneCue, {}, "4S",
     's', kTwoOverOne | kJumpBid},
};
INSTANTIATE_TEST_SUITE_P(SplinterAndTwoOverOne, LateLaterCallRows, ::testing::ValuesIn(kSplinterAndTwoOverOneRows),
                         RowName);

// ---- Partner's 3NT with a strain agreed, jump shifts and reverses ----

// 1C, our 1H, partner's 2H, our 3C, partner's 3NT.
const std::vector<std::string> kThreeNotrumpOverHeartFit = {"1C", "P", "1H", "P", "2H", "P", "3C", "P", "3N", "P"};
// 1D, our 1S, partner's 2H (a reverse), our 2NT, partner's 3S.
const std::vector<std::string> kReverseThenSpades = {"1D", "P", "1S", "P", "2H", "P", "2N", "P", "3S", "P"};

// 1S, our 2C, partner's 2H, our 3S, partner's 4D / 4S (we splintered).
const std::vector<std::string> kAfterOwnSplinterDiamonds = {"1S", "P", "2C", "P", "2H", "P", "3S", "P", "4D", "P"};
const std::vector<std::string> kAfterOwnSplinterSpades = {"1S", "P", "2C", "P", "2H", "P", "3S", "P", "4S", "P"};

const LateRow kThreeNotrumpRows[] = {
    {"partner's 3NT with four of the agreed major: four of it", "K32.KJ32.Q32.432", kThreeNotrumpOverHeartFit, {},
     "4H", 'h'},
    {"three of the major and sixteen points: four of it", "AQ2.KJ2.K32.A432", kThreeNotrumpOverHeartFit, {}, "4H",
     'h'},
    {"three of the major on a minimum: the group passes", "K32.KJ2.Q32.5432", kThreeNotrumpOverHeartFit, {}, "P",
     'h'},
    {"spades agreed after the reverse and 2NT: game with six spades and nine", "KQJ432.32.32.K32", kReverseThenSpades,
     {}, "4S", 's', kReverse},
    {"the same with five spades and eight: notrump", "KQJ43.432.32.K32", kReverseThenSpades, {}, "3N", 's', kReverse},
    {"with under nine points: pass", "KJ432.432.32.Q32", kReverseThenSpades, {}, "P", 's', kReverse},
    {"after our splinter partner bids a new suit: ace ask", "K432.2.AKJ32.K32", kAfterOwnSplinterDiamonds,
     {{"GerberF", 0}}, "4N", 's', kSouthSplinter},
    {"the same with the ace ask unsuitable (Gerber on above three): the exit passes", "K432.2.AKJ32.K32",
     kAfterOwnSplinterDiamonds, {}, "P", 's', kSouthSplinter, false},
    {"after our splinter partner bids game in the agreed suit: pass", "K432.2.AKJ32.K32", kAfterOwnSplinterSpades, {},
     "P", 's', kSouthSplinter},
};
INSTANTIATE_TEST_SUITE_P(ThreeNotrumpAndReverse, LateLaterCallRows, ::testing::ValuesIn(kThreeNotrumpRows), RowName);

// After our splinter, partner's new suit and an unsuitable ace ask, the
// rules make no call and the exit passes; the turn still counts as decided,
// so that a later-round decider that called this one makes no second call.
TEST(LateLaterCallTurn, UnsuitableAceAskAfterOwnSplinterPassesOnceAndIsDecided)
{
    PrefsRestore keep;
    SetUpSouth({"", "K432.2.AKJ32.K32", kAfterOwnSplinterDiamonds, {}, "P", 's', kSouthSplinter});
    const i32 before = RecordedCallCount();
    bool decided = false;
    LateAuctionCall(decided);
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "P");
    EXPECT_TRUE(decided);
}

// ---- Slam tries, support and long suits ----

// 1S, our 2C, partner's 2H, our 3C, partner's 3H.
const std::vector<std::string> kPartnerRepeatsHearts = {"1S", "P", "2C", "P", "2H", "P", "3C", "P", "3H", "P"};
// 1S, our 2H, partner's 3C, our 3H, partner's 4H.
const std::vector<std::string> kHeartsRaisedLate = {"1S", "P", "2H", "P", "3C", "P", "3H", "P", "4H", "P"};

// Partner's strong 2C, our 2NT, partner's 3D, our 3H, partner's 4C.
const std::vector<std::string> kStrongTwoClubsAgain = {"2C", "P", "2N", "P", "3D", "P", "3H", "P", "4C", "P"};
// 1H, our 2C, partner's 3H, our 4H, partner's 5NT.
const std::vector<std::string> kGrandSlamForce = {"1H", "P", "2C", "P", "3H", "P", "4H", "P", "5N", "P"};

// 1C, our 1H, partner's 1S, our 2H, partner's 2S.
const std::vector<std::string> kPartnersSpadesAgain = {"1C", "P", "1H", "P", "1S", "P", "2H", "P", "2S", "P"};

const LateRow kSlamTryAndLongSuitRows[] = {
    {"partner repeats the third-bid suit: game try in the first suit with thirteen", "K2.32.AKJ432.K32",
     kPartnerRepeatsHearts, {}, "4S", 'b'},
    {"the same with ten points: preference at the cheapest level", "Q2.32.KJ5432.K32", kPartnerRepeatsHearts, {},
     "3S", 'b'},
    {"seven clubs of quality and short hearts: the long suit", "32.2.AKQJ432.K32", kPartnerRepeatsHearts, {}, "4C",
     'b'},
    {"partner's strong two repeated below game: support at the cheapest level", "Q32.K432.Q32.432",
     kStrongTwoClubsAgain, {{"TwoStrongBidF", 1}, {"TwoWeakBidF", 0}}, "5C", 'b'},
    {"partner's grand slam force with two top trumps: the grand slam", "A32.KQ2.AQJ32.32", kGrandSlamForce,
     {{"Basic", 0}, {"Intm", 1}}, "7H",
     'h', kNorthGrandSlamForce},
    {"partner's spades again below the advanced level: preference to clubs", "32.KJ5432.Q32.32", kPartnersSpadesAgain,
     {{"Forcing1NTF", 0}}, "3C", 'b'},
    {"the same at the advanced level: the seat passes at once", "32.KJ5432.Q32.32", kPartnersSpadesAgain,
     {{"Forcing1NTF", 0}}, "P", 'b', kAdvanced, false},
    {"the same with the forcing 1NT on: preference to clubs", "32.KJ5432.Q32.32", kPartnersSpadesAgain,
     {{"Forcing1NTF", 1}}, "3C", 'b', kAdvanced},
    {"partner raised our suit late and we hold less than twelve: pass", "32.KQ432.Q32.432", kHeartsRaisedLate, {}, "P",
     'h'},
};
INSTANTIATE_TEST_SUITE_P(SlamTryAndLongSuit, LateLaterCallRows, ::testing::ValuesIn(kSlamTryAndLongSuitRows),
                         RowName);

// The pass made at once ends the decider without its exit; the turn counts
// as decided, so that a later-round decider that used this one as its
// fallback makes no second call.
TEST(LateLaterCallTurn, PassAtOnceEndsTheDeciderWithOneCallAndIsDecided)
{
    PrefsRestore keep;
    SetUpSouth({"", "32.KJ5432.Q32.32", kPartnersSpadesAgain, {{"Forcing1NTF", 0}}, "P", 'b', kAdvanced});
    bool decided = false;
    late_rounds::LateAuctionFrame f(decided);
    late_rounds::LoadLateAuctionFrame(f);
    const i32 before = RecordedCallCount();
    late_rounds::LateSplinterAndJumpShiftRules(f);
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "P");
    EXPECT_TRUE(f.ReturnNow);
    EXPECT_TRUE(decided);
}

// A pass row is decided by these rules themselves: on a frame loaded as the
// decider loads it they choose the pass (the common exit would pass anyway).
TEST(LateLaterCallPasses, ArePassesTheseRulesChoose)
{
    std::vector<LateRow> rows;
    auto take = [&rows](const auto& table) {
        for (const LateRow& row : table)
            if (std::string(row.Expected) == "P" && row.PassByTheseRules) rows.push_back(row);
    };
    take(kSplinterAndTwoOverOneRows);
    take(kThreeNotrumpRows);
    take(kSlamTryAndLongSuitRows);
    ASSERT_FALSE(rows.empty());
    for (const LateRow& row : rows) {
        PrefsRestore keep;
        SetUpSouth(row);
        bool decided = false;
        late_rounds::LateAuctionFrame f(decided);
        late_rounds::LoadLateAuctionFrame(f);
        late_rounds::LateSplinterAndJumpShiftRules(f);
        EXPECT_TRUE(decided && PassChosenF) << row.Name;
    }
}

// The slam with a solid long suit marks the slam convention used and puts
// the side's slam stage back to blank.
TEST(LateLaterCallTurn, SolidSuitSlamClearsTheSlamStage)
{
    PrefsRestore keep;
    SetUpSouth({"", "AKQJ5432.K.A.A32", kSolidSpadesOverNotrump, {}, "6S", 'b', kSlamStageStarted});
    SlamConvUsedF = false;
    bool decided = false;
    LateAuctionCall(decided);
    EXPECT_EQ(LastCallText(), "6S");
    EXPECT_TRUE(SlamConvUsedF);
    ActAs(3);
    EXPECT_TRUE(SideSlamStage() == ' ' || SideSlamStage() == 0);
}

} // namespace
