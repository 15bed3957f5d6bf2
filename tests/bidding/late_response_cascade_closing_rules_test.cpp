// The cascade's closing rule groups, reached through the cascade itself as
// the late-auction decider runs it: North's hand (spades, hearts, clubs,
// diamonds), the auction from the row's dealer (every bid of the side
// booked, the fifth and sixth too), the side's marks the earlier call
// makers leave, and the outcome: the call made, "pass wanted", or "nothing".
// The rows are chosen so that the cascade's earlier rules stand aside.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Marks {
    bool SideFlag = false;
    bool TwoOverOne = false;
    bool Jump = false;
    bool Reverse = false;
    WideChar Agreed = 'b';
};

struct ClosingRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;                      // North acts after the calls
    std::vector<std::string> Calls;  // from the dealer
    Marks Side;
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    i32 AdjustedPoints = -1;  // -1: as the hand counts them
};

void PrintTo(const ClosingRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<ClosingRow>;

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0},      {"T15_17", 1},  {"T16_18", 0},   {"BlackWoodF", 1},
                                            {"GerberF", 0},     {"Forcing1NTF", 1}, {"ACOLF", 0}, {"NwMinorF", 1},
                                            {"VelInvMinorR", 0}, {"SplinterF", 1}, {"RKCF", 0}};

std::string CascadeOutcome(const ClosingRow& row)
{
    PrefsRestore keep;
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    const i32 seat = SeatAfter(row.Dealer, row.Calls.size());
    EXPECT_EQ(seat, 1) << "North acts";
    FreshDeal(row.Dealer);
    SetDealtHandSHCD(seat, row.Hand);
    BuildPointTable();
    ScriptLongAuction(row.Calls);
    ActAs(seat);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(seat, TotalPts);
    GetBidderQuickTricks(QuickTricks);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    if (row.AdjustedPoints >= 0) AdjPts = row.AdjustedPoints;
    ReverseMade = row.Side.Reverse;
    SetSideFlag(row.Side.SideFlag);
    if (row.Side.TwoOverOne) MarkSideTwoOverOne();
    if (row.Side.Jump) MarkSideJumpBid();
    if (row.Side.Agreed != 'b') SetSideAgreedSuit(row.Side.Agreed);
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

class LateResponseClosingRows : public ::testing::TestWithParam<ClosingRow> {};

TEST_P(LateResponseClosingRows, EndsAsItsRowSays)
{
    const ClosingRow& row = GetParam();
    EXPECT_EQ(CascadeOutcome(row), row.Expected) << row.Name << ": " << row.Hand;
}

constexpr i32 kNorth = 1;
constexpr i32 kSouth = 3;

// The sixth call, South the opener.
// 1D 1H 2C 2S 4D: partner's diamonds to four after a second suit, so the
// raise of a minor bid three times stands aside.
const std::vector<std::string> kDiamondsToFourAfterClubs = {"1D", "P", "1H", "P", "2C", "P", "2S", "P", "4D", "P"};
// The same with West and North passed at their first turn (West deals).
const std::vector<std::string> kDiamondsToFourPassedHands = {"P", "P", "P", "1D", "P", "1H", "P",
                                                              "2C", "P", "2S", "P", "4D", "P"};
// 1D 1S 2C 3C 4C: clubs raised to four.
const std::vector<std::string> kClubsToFour = {"1D", "P", "1S", "P", "2C", "P", "3C", "P", "4C", "P"};
// 1D 1S 2C 2S 4D: partner's diamonds again at four.
const std::vector<std::string> kDiamondsAgainAtFour = {"1D", "P", "1S", "P", "2C", "P", "2S", "P", "4D", "P"};
// The seventh call, North the opener.
// 1C 1S 3D (our jump shift) 3H 4C 4S.
const std::vector<std::string> kAfterOurJumpShift = {"1C", "P", "1S", "P", "3DJ", "P", "3H", "P", "4C", "P", "4S", "P"};

const ClosingRow kSlamControlRows[] = {
    {"after our jump shift, both minors long: the one with more honours", ".2.AKQ954.AKJ32", kNorth,
     kAfterOurJumpShift, {}, "5C"},
    {"the same with the better diamonds: diamonds", ".2.AK9854.AKQJ3", kNorth, kAfterOurJumpShift, {}, "5D"},
    {"the same with equal honours: partner's first suit", ".2.AKJ954.AKJ32", kNorth, kAfterOurJumpShift, {}, "5C"},
    {"clubs agreed at four with the heart ace: cue it", "KQ54.A2.KJ54.432", kSouth, kClubsToFour, {.Agreed = 'c'},
     "4H"},
    {"partner's minor agreed at four: five of it", "AQ54.KJ54.32.K32", kSouth, kDiamondsToFourAfterClubs, {.Agreed = 'd'},
     "5D"},
    {"the same when both we and our left-hand opponent passed first: no raise", "AQ54.KJ54.32.K32", 4,
     kDiamondsToFourPassedHands, {.Agreed = 'd'}, "nothing"},
    {"partner's diamonds again at four with a singleton and little: pass", "KJ9854.Q54.J32.2", kSouth,
     kDiamondsAgainAtFour, {}, "pass wanted"},
};
INSTANTIATE_TEST_SUITE_P(SlamControls, LateResponseClosingRows, ::testing::ValuesIn(kSlamControlRows), RowName);

// 1C 1H 2C 2H 3H: our hearts raised.
const std::vector<std::string> kOurHeartsRaised = {"1C", "P", "1H", "P", "2C", "P", "2H", "P", "3H", "P"};
// 1C 1H 1N 2H 3N: partner's notrump game after 1NT.
const std::vector<std::string> kNotrumpGameAfterOneNotrump = {"1C", "P", "1H", "P", "1N", "P", "2H", "P", "3N", "P"};
// 1C 1D 1S 2H 3N: partner's 3NT over our fourth suit.
const std::vector<std::string> kThreeNotrumpOverFourthSuit = {"1C", "P", "1D", "P", "1S", "P", "2H", "P", "3N", "P"};

const ClosingRow kLastRows[] = {
    {"our hearts agreed with two aces and a void: cue the void", "A32.AKJ954.KQ54.", kSouth, kOurHeartsRaised,
     {.Agreed = 'h'}, "4D"},
    {"partner's notrump game, our six hearts and little: the hearts", "32.KQJ954.32.K32", kSouth,
     kNotrumpGameAfterOneNotrump, {}, "4H"},
    {"a flat twenty with four clubs over partner's 3NT: six notrump", "AK2.AQ2.KJ32.K32", kSouth,
     kThreeNotrumpOverFourthSuit, {}, "6N"},
    {"the same twenty with four diamonds: no slam from that rule", "AK2.AQ2.K32.KJ32", kSouth,
     kThreeNotrumpOverFourthSuit, {}, "nothing"},
};
// The seventh call after partner's negative double: 1C (1S) X 2H 2S 3C 3H.
const std::vector<std::string> kAfterPartnersNegativeDouble = {"1C", "1S", "XN", "P", "2H", "P", "2S",
                                                               "P", "3C", "P", "3H", "P"};

// With no ace to cue outside our own opening suit and the agreed hearts,
// the cue would name no strain and make no call: the agreed suit is bid.
TEST(LateResponseClosingRules, AnAceCueWithNoAceLeftBidsTheAgreedSuit)
{
    const ClosingRow row{"", ".AK954.AQ954.432", kNorth, kAfterPartnersNegativeDouble,
                         {.SideFlag = true, .Agreed = 'h'}, "", {}, 18};
    EXPECT_EQ(CascadeOutcome(row), "4H");
}

INSTANTIATE_TEST_SUITE_P(LastRules, LateResponseClosingRows, ::testing::ValuesIn(kLastRows), RowName);

} // namespace
