// The partnership's ninth call through the round dispatcher, with the
// side's round counter at eight: each row gives North's hand (spades,
// hearts, clubs, diamonds), the side's eight bids from North's deal with
// the opponents passing, the marks the side's earlier calls left, and the
// call the rule its name gives makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/slam/entries.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "tests/bidding/deep_round_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

DeepMarks SlamStage(WideChar agreed, WideChar stage, i32 kingsShown)
{
    DeepMarks m;
    m.Agreed = agreed;
    m.Stage = stage;
    m.KingsShown = kingsShown;
    return m;
}
DeepMarks CuedWithBlackwoodBySouth(WideChar agreed)
{
    DeepMarks m;
    m.Agreed = agreed;
    m.Cued = true;
    m.BlackwoodBy = 'S';
    return m;
}

class RoundEightRules : public ::testing::TestWithParam<DeepRow> {};

TEST_P(RoundEightRules, MakesTheCallItsRuleChooses)
{
    const DeepRow& row = GetParam();
    EXPECT_EQ(NorthsDeepCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// Our strong 2C with weak twos, 2D 2S 3S, our 4NT, 5H, our 5NT, partner's 6D.
const std::vector<std::string> kStrongTwoKingAsk = {"2C", "2D", "2S", "3S", "4N", "5H", "5N", "6D"};

const DeepRow kKingsDecide[] = {
    {"all four kings and the trump queen: seven of the agreed major", "AKQ432.A2.K2.AK2", kStrongTwoKingAsk, {}, "7S",
     SlamStage('s', '1', 1)},
    {"all four kings without the trump queen: six", "AKJ432.A2.K2.AK2", kStrongTwoKingAsk, {}, "6S",
     SlamStage('s', '1', 1)},
    {"a king missing with a singleton and the trump queen: seven", "AKQ432.A.K32.A32", kStrongTwoKingAsk, {}, "7S",
     SlamStage('s', '1', 1)},
    {"a king missing and no singleton: six", "AKQ432.A2.K32.A2", kStrongTwoKingAsk, {}, "6S", SlamStage('s', '1', 1)},
};
INSTANTIATE_TEST_SUITE_P(KingsDecide, RoundEightRules, ::testing::ValuesIn(kKingsDecide), DeepRowName);

// 1S 2H 3H 4C 4D 4H 4S, partner's 4NT.
const std::vector<std::string> kCuesThenBlackwood = {"1S", "2H", "3H", "4C", "4D", "4H", "4S", "4N"};

const DeepRow kAnswers[] = {
    {"after the side's cue bids partner's Blackwood is answered: one ace", "KQ432.A432.K2.Q2", kCuesThenBlackwood, {},
     "5D", CuedWithBlackwoodBySouth('h')},
    {"after the side's cue bids partner's Blackwood is answered: two aces", "AQ432.A432.K2.Q2", kCuesThenBlackwood, {},
     "5H", CuedWithBlackwoodBySouth('h')},
};
INSTANTIATE_TEST_SUITE_P(Answers, RoundEightRules, ::testing::ValuesIn(kAnswers), DeepRowName);

TEST(RoundEightDecider, TheKingsGrandMovesTheSlamStageToThree)
{
    DeepRow row{"", "AKQ432.A2.K2.AK2", kStrongTwoKingAsk, {}, "7S", SlamStage('s', '1', 1)};
    EXPECT_EQ(NorthsDeepCall(row), "7S");
    EXPECT_EQ(SideSlamStage(), '3');
}

// A key-card step the side's card does not play: the slam sequence makes
// no call, nothing else speaks, and the seat passes rather than leave the
// turn without a call.
TEST(RoundEightDecider, ASlamStepThatMakesNoCallEndsInOnePass)
{
    DeepRow row{"", "KQ432.A432.K2.Q2", {"1S", "2H", "3H", "4C", "4D", "4H", "4N", "5H"}, {}, "P",
                SlamStage('h', '4', 0)};
    EXPECT_EQ(NorthsDeepCall(row), "P");
}

TEST(RoundEightDecider, ASlamAlreadyPlacedIsPassed)
{
    DeepRow row{"", "AQ432.A432.K2.Q2", {"1S", "2H", "3H", "4C", "4D", "4H", "4N", "6H"}, {}, "P", {}};
    row.Marks.Agreed = 'h';
    row.Marks.SlamPlaced = true;
    EXPECT_EQ(NorthsDeepCall(row), "P");
}

// With no cue bid and nothing of the slam sequence left the late-auction
// decider takes the turn; whatever it chooses, the seat calls once.
TEST(RoundEightDecider, TheLateAuctionDeciderTakesAnOpenTurn)
{
    DeepRow row{"", "AQ432.A432.K2.Q2", kCuesThenBlackwood, {}, ""};
    row.Marks.Agreed = 'h';
    EXPECT_NE(NorthsDeepCall(row), "");
}

// The slam services the decider reads.
TEST(RoundEightServices, PartnersTwoSuitsUnsupported)
{
    const struct {
        const char* Name;
        std::vector<std::string> Bids;  // from South's deal
        bool Unsupported;
    } auctions[] = {
        {"partner opened diamonds and bid clubs twice over our hearts and spades", {"1D", "1H", "2C", "2S", "3C"}, true},
        {"partner's fifth-bid suit is not the third bid's", {"1D", "1H", "2C", "2S", "3D"}, false},
        {"partner's repeated suit is the one partner opened", {"1C", "1H", "2C", "2S", "3C"}, false},
        {"partner's repeated suit is our fourth-bid suit", {"1D", "1H", "2S", "3S", "4S"}, false},
    };
    for (const auto& a : auctions) {
        ResetDoubleState();
        SetConvs(DeepDefaults());
        FreshDeal(3);
        ScriptLongAuction(WithOpponentsPassing(a.Bids));
        ActAs(1);
        EXPECT_EQ(PartnerTwoSuitsUnsupported(), a.Unsupported) << a.Name;
    }
}

TEST(RoundEightServices, AWeakLongSideSuit)
{
    const struct {
        const char* Hand;
        bool Weak;
    } hands[] = {
        {"AKQ2.K432.32.432", true},   // four hearts with the four second
        {"AKQ2.KJ32.QJ2.32", false},  // both four-card suits have the jack or better second
        {"AK2.K32.Q432.J32", true},   // four clubs with the four second
        {"AK2.K32.QT2.J432", true},   // a four-card suit counts whatever its top card
        {"AK2.K32.QJ.AQ432", false},  // five diamonds with the queen second
    };
    for (const auto& h : hands) {
        FreshDeal(1);
        LoadHand(1, h.Hand);
        EXPECT_EQ(WeakLongSideSuit(), h.Weak) << h.Hand;
    }
}

} // namespace
