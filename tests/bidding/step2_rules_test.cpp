// The asker's call after the answers to the side's asks, reached through
// the slam dispatcher at the side's stage '2': the grand slams by the kings
// between the hands, the small slam in the agreed suit or in notrump, the
// pass where the contract already stands, and the hand-off to the key-card
// decider. Each row gives the hand of the seat to act (spades, hearts,
// clubs, diamonds), the auction from North with every call of the side
// booked as its bid, the agreed strain, the asker and the kings partner
// showed, and the call made with the stage left.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/slam_answers.h"
#include "bidding/slam/entries.h"
#include "bidding/slam/slam_marks.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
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

using Calls = std::vector<std::string>;

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"BlackWoodF", 1},
                                            {"GerberF", 0}, {"ACOLF", 0}, {"RKCF", 0}, {"VelInvMinorR", 0},
                                            {"SplinterF", 0}, {"TwoWeakBidF", 0}};

struct Row {
    const char* Name;
    const char* Hand;
    Calls Auction;
    WideChar Agreed;     // 'b' none
    WideChar Asker;      // the Blackwood asker's letter
    i32 KingsShown;      // the kings partner's answer showed
    std::vector<ConvSetting> Convs;
    std::function<void()> Mark;  // the auction's marks the scripted calls do not make
    const char* Expected;        // the call made ("" none)
    WideChar Stage;              // the side's stage afterwards
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

struct Outcome {
    std::string Call;
    bool Done = false;
    WideChar Stage = ' ';
};

Outcome RunStageTwoTurn(const Row& r)
{
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(r.Convs);
    const i32 seat = SeatAfter(kNorth, r.Auction.size());
    FreshDeal(kNorth);
    SetDealtHandSHCD(seat, r.Hand);
    BuildPointTable();
    ScriptLongAuction(r.Auction);
    ActAs(seat);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(r.Agreed);
    BlackwoodAsker = r.Asker;
    SetSideKingsShown(r.KingsShown);
    SlamConvUsedF = false;
    Auction.NewLevel = '6';  // the level the last built call left
    if (r.Mark) r.Mark();
    SetSideSlamStage('2');

    const i32 before = RecordedCallCount();
    Outcome o;
    ContinueSlamConv(o.Done);
    o.Call = RecordedCallCount() > before ? LastCallText() : "";
    o.Stage = SideSlamStage();
    // The marks a row set are not left for the next test.
    TransferDoneF = false;
    SplinterBid = {};
    CallFlags[3] = false;
    KeycardAnswer = {};
    GerberAsker = 'b';
    BlackwoodAsker = 'b';
    SlamConvUsedF = false;
    SetSideSlamStage(' ');
    ResetDoubleState();
    return o;
}

class Step2Call : public ::testing::TestWithParam<Row> {};

TEST_P(Step2Call, MakesTheCall)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    const Outcome o = RunStageTwoTurn(r);
    EXPECT_EQ(o.Call, r.Expected);
    EXPECT_EQ(o.Stage, r.Stage);
}

// North opened 1S, South raised, North asked for aces and kings; South's
// last answer is six diamonds.
const Calls kSpadeRaise = {"1S", "P", "3S", "P", "4N", "P", "5H", "P", "5N", "P", "6D", "P"};
// The same with South's answer six spades.
const Calls kSixSpades = {"1S", "P", "3S", "P", "4N", "P", "5H", "P", "5N", "P", "6S", "P"};
// South opened 1H after two passes; North asked at once.
const Calls kPartnersHeart = {"P", "P", "1H", "P", "4N", "P", "5H", "P", "5N", "P", "6D", "P"};
// South opened 1H, North bid 2C and asked after South's 2NT.
const Calls kTwoOverOneAsk = {"P", "P", "1H", "P", "2C", "P", "2N", "P", "4N", "P", "5H", "P", "5N", "P", "6D", "P"};
// North opened 1D and South jump-shifted; South's answer is six clubs.
const Calls kPartnerJumpShift = {"1D", "P", "2SJ", "P", "4N", "P", "5H", "P", "5N", "P", "6C", "P"};
// The opponents came in, and West doubled North-South's six spades.
const Calls kSixSpadesDoubled = {"1S", "2D", "3S", "P", "4N", "P", "5H", "P", "5N", "P", "6S", "X"};

void SplinterBySouthInDiamonds() { SplinterBid = {'S', 'd'}; }
void SevenBuiltLast()
{
    TransferDoneF = true;
    Auction.NewLevel = '7';
}
void PenaltyDoubleByWest()
{
    CallFlags[3] = true;
    LastDoubler = 'W';
    LeadDirDbl = false;
}

INSTANTIATE_TEST_SUITE_P(
    AllFourKings, Step2Call,
    ::testing::Values(
        Row{"SevenCardTrumpsBidTheGrand", "AKJ8765.K2.K2.K2", kSpadeRaise, 's', 'N', 0, {}, {}, "7S", '3'},
        Row{"TrumpQueenBidsTheGrandInTheAgreedSuit", "AKQ32.A32.AK2.32", kSpadeRaise, 's', 'N', 2, {}, {}, "7S",
            '3'},
        Row{"WithoutTrumpQueenBidsTheCheapestSlam", "AK432.A32.AK2.A2", kSpadeRaise, 's', 'N', 2, {}, {}, "6S",
            '3'},
        Row{"NotrumpAfterTwoOverOneAndFourNotrumpAsk", "AK32.K32.AK32.K2", kTwoOverOneAsk, 'b', 'N', 0, {}, {},
            "7N", '3'},
        Row{"NoQueensAndFlatSixOfPartnersMajor", "AK32.K32.AK32.K2", kPartnersHeart, 'b', 'N', 0, {}, {}, "6H",
            '3'},
        Row{"NoQueensAndFlatWithAcolSixNotrump", "AK32.K32.AK32.K2", kPartnersHeart, 'b', 'N', 0, {{"ACOLF", 1}},
            {}, "6N", '3'}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    ThreeKingsOrFewer, Step2Call,
    ::testing::Values(
        Row{"GrandAfterSplinterWithTrumpQueen", "AKQ32.A32.AK2.32", kSpadeRaise, 's', 'N', 1, {},
            SplinterBySouthInDiamonds, "7S", '3'},
        Row{"GrandOverPartnersSplinterWithQueenInLongSuit", "AQJ432.AK32.K2.2", kSpadeRaise, 'h', 'N', 1, {},
            SplinterBySouthInDiamonds, "7H", '3'},
        Row{"AgreedSuitAfterTransferKeepsTheLevelBuilt", "AKJ432.A32.K2.32", kSpadeRaise, 's', 'N', 0, {},
            SevenBuiltLast, "7S", '3'},
        Row{"RaiseSixSpadesWithTrumpQueenAndLowSingleton", "AKQ32.A32.AK32.2", kSixSpades, 's', 'N', 1, {}, {},
            "7S", '3'},
        Row{"NotrumpOverPartnersJumpShiftAtSix", "K32.AQ2.KJ2.AQ32", kPartnerJumpShift, 'b', 'N', 1, {}, {}, "6N",
            '3'}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    OpeningRules, Step2Call,
    ::testing::Values(
        Row{"PenaltyDoubleOfTheSlamRunsToNotrump", "AKQ32.A32.AK32.2", kSixSpadesDoubled, 's', 'N', 1, {},
            PenaltyDoubleByWest, "6N", '3'},
        Row{"KeyCardOnButFourNotrumpAskedStillBidsOwnGrand", "AKJ8765.K2.K2.K2",
            {"1S", "P", "4N", "P", "5H", "P", "5N", "P", "6D", "P"}, 's', 'S', 0, {{"RKCF", 1}}, {}, "7S", '3'},
        Row{"KeyCardOnWithoutAgreementOrGerberUsesOwnRules", "K32.AQ2.KJ2.AQ32", kPartnerJumpShift, 'b', 'N', 1,
            {{"RKCF", 1}}, {}, "6N", '3'}),
    RowNameOf<Row>);

// South opened 3S after two passes; North asked at once.
const Calls kPartnersPreempt = {"P", "P", "3S", "P", "4N", "P", "5H", "P", "5N", "P", "6D", "P"};
// South opened 1H and answered North's asks with six notrump.
const Calls kPartnersSixNotrump = {"P", "P", "1H", "P", "4N", "P", "5H", "P", "5N", "P", "6N", "P"};
// North jump-shifted over South's 1H and asked with 4C after South's 3NT.
const Calls kJumpShiftThenGerber = {"P", "P", "1H", "P", "3CJ", "P", "3N", "P", "4C", "P", "4S", "P"};
const std::vector<ConvSetting> kGerber = {{"GerberF", 1}, {"BlackWoodF", 0}};

INSTANTIATE_TEST_SUITE_P(
    SixLevelWithAgreedSuit, Step2Call,
    ::testing::Values(
        Row{"SixOfTheAgreedSuitClosesTheSequence", "AKQ32.A32.AK2.32", kSpadeRaise, 's', 'N', 1, {}, {}, "6S", '3'},
        Row{"SixSpadesAlreadyBidIsPassed", "AKQ32.A32.A32.K", kSixSpades, 's', 'N', 1, {}, {}, "P", ' '},
        Row{"FourLosersOverPartnersOpeningBidTheGrand", "A.KQJ432.AK2.A32", kPartnersHeart, 'h', 'N', 1, {}, {},
            "7H", '3'},
        Row{"FiveLosersOverPartnersOpeningStayAtSix", "A2.KQJ43.AK2.A32", kPartnersHeart, 'h', 'N', 1, {}, {},
            "6H", '3'}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    SixLevelWithoutFit, Step2Call,
    ::testing::Values(
        Row{"StrongFlatHandOverPartnersOpeningSixNotrump", "AK32.K32.AJ32.A2", kPartnersHeart, 'b', 'N', 0, {}, {},
            "6N", '3'},
        Row{"PartnersSixNotrumpIsPassed", "AK32.K32.AJ32.A2", kPartnersSixNotrump, 'b', 'N', 0, {}, {}, "P", ' '},
        Row{"PartnersThreeLevelMajorOpeningBecomesTrumps", "2.AKQ32.AKQ2.A32", kPartnersPreempt, 'b', 'N', 0, {}, {},
            "6S", '3'},
        Row{"OwnLongMajorRatherThanPartnersOpening", "AKJ432.A32.K2.32",
            {"P", "P", "1H", "P", "1S", "P", "2H", "P", "4N", "P", "5H", "P", "5N", "P", "6D", "P"}, 'b', 'N', 1, {},
            {}, "6S", '3'}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    SixLevelJumpShifter, Step2Call,
    ::testing::Values(
        Row{"GerberAskerShortOfKingsBidsFiveOfItsSuit", "A2.A2.AKQJ32.K32", kJumpShiftThenGerber, 'b', 'N', 0,
            kGerber, [] { GerberAsker = 'N'; }, "5C", '3'},
        Row{"GerberAskerWithThreeKingsBidsSevenNotrump", "A2.A2.AKQJ32.K32", kJumpShiftThenGerber, 'b', 'N', 1,
            kGerber, [] { GerberAsker = 'N'; }, "7N", '3'}),
    RowNameOf<Row>);

// South opened 1H, North responded 1S and asked with Gerber over South's
// rebid; South's answer to the king ask is five hearts.
const Calls kGerberAfterOneOverOne = {"P", "P", "1H", "P", "1S", "P", "2H", "P",
                                      "4C", "P", "4S", "P", "5C", "P", "5H", "P"};

INSTANTIATE_TEST_SUITE_P(
    ClosingStep, Step2Call,
    ::testing::Values(
        Row{"GerberAskerWithoutQueensBidsSixOfLongSuit", "AKJ432.K3.K32.K2", kGerberAfterOneOverOne, 'b', 'N', 0,
            kGerber, [] { GerberAsker = 'N'; }, "6S", '3'},
        Row{"BlackwoodAskerWithoutQueensBidsSixNotrump", "AKJ432.K3.K32.K2", kGerberAfterOneOverOne, 'b', 'N', 0,
            {}, {}, "6N", '3'}),
    RowNameOf<Row>);

// Clubs agreed and partner's last call in notrump at the five level: the
// seat passes, the dispatcher counts that pass as the turn's call (no second
// call follows) and the stage stays.
TEST(Step2Pass, ClubsAgreedPassesPartnersFiveNotrump)
{
    PrefsRestore keep;
    const Row r{"", "A2.A32.AKQ32.K32", {"1C", "P", "3C", "P", "4N", "P", "5N", "P"}, 'c', 'N', 0, {}, {}, "P",
                '2'};
    const Outcome o = RunStageTwoTurn(r);
    EXPECT_EQ(o.Call, "P");
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Stage, '2');
}

// The same when the seat itself answered the key-card ask: no pass from
// that rule.
TEST(Step2Pass, ClubsAgreedAfterOwnAnswerDoesNotPassAtOnce)
{
    PrefsRestore keep;
    const Row r{"", "A2.A32.AKQ32.K32", {"1C", "P", "3C", "P", "4N", "P", "5N", "P"}, 'c', 'N', 0, {},
                [] { KeycardAnswer.Seat = BidSeat; }, "", '2'};
    const Outcome o = RunStageTwoTurn(r);
    EXPECT_NE(o.Call, "P");
}

// The penalty double is left alone when partner doubled.
TEST(Step2Pass, PartnersDoubleOfTheirBidDoesNotRunToNotrump)
{
    PrefsRestore keep;
    const Row r{"", "AKQ32.A32.AK32.2", kSixSpadesDoubled, 's', 'N', 1, {},
                [] {
                    CallFlags[3] = true;
                    LastDoubler = 'S';
                },
                "", '2'};
    const Outcome o = RunStageTwoTurn(r);
    EXPECT_NE(o.Call, "6N");
}

} // namespace
