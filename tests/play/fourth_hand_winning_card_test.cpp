#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/fourth_hand/fourth_hand_discards.h"
#include "play/second_hand/plan_setters.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/second_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; West leads, the dummy (North) and East have played and
// South, fourth, can beat the card now winning with a card of the suit led.
void SetWinningSeat(const char* call, const char* north, const char* south, const Trick& cards, i32 southPlayed = 0)
{
    SetTable({call, 3, {north, "", south, ""}, "", cards, 3});
    ClearPlayRuleMemory();
    SetCombinedLengths(CurSeat);
    CardsPlayedBy(kSouth) = southPlayed;
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    OpeningLd.Suit = CurrentTrick[1].Suit;
    OpeningLd.Leader = 'W';
    PlanRecFlag = false;
    TargetOpponent = 'b';
    fourth_hand::F = fourth_hand::Facts{};
    fourth_hand::F.Dummy = kNorth;
    fourth_hand::F.T = DealState.TrumpSuit;
    fourth_hand::F.N = southPlayed;
    fourth_hand::F.Def = false;
    fourth_hand::F.Partner = kNorth;
    fourth_hand::F.L = CurrentTrick[1].Suit;
    CurSuit = CurrentTrick[1].Suit;
    ASSERT_TRUE(LowestCdAboveWinner());
}

struct WinningCase {
    const char* name;
    const char* call;
    const char* north;
    const char* south;
    Trick trick;
    i32 southPlayed;
    const char* card;
    bool wins;  // the card takes the lead in the trick
};

const WinningCase kWinningCases[] = {
    // K-Q-x over the jack after a low lead at trick one: the queen.
    {"QueenOverJackAfterLowLead", "3t", "52.765.543.5432", "KQ4.AK2.AK2.9876", {{4, "S4"}, {1, "S2"}, {2, "SJ"}}, 0,
     "SQ", true},
    // The same over a middle spot card: the declarer ducks with the low card.
    {"DucksTheJackAfterMiddleLead", "3t", "52.765.543.5432", "KQ4.AK2.AK2.9876", {{4, "S8"}, {1, "S2"}, {2, "SJ"}}, 0,
     "S4", false},
    // Later in the deal the king wins, keeping the queen over the ace.
    {"KingOverJackLaterInTheDeal", "3t", "52.765.543.5432", "KQ4.AK2.AK2.9876", {{4, "S4"}, {1, "S2"}, {2, "SJ"}}, 1,
     "SK", true},
    // Q-J touching over the ten in a suit contract: the queen, not the jack.
    {"TopOfTouchingHonours", "4h", "52.765.543.5432", "QJ3.AK2.AK2.9876", {{4, "S4"}, {1, "S2"}, {2, "ST"}}, 1, "SQ", true},
    // A nine is never turned into the ten above it.
    {"NineStaysTheLowestWinner", "4h", "52.765.543.5432", "T93.AK2.AK2.9876", {{4, "S4"}, {1, "S2"}, {2, "S8"}}, 1,
     "S9", true},
    // Q-J-T over the eight: the ten is the lowest winner and the jack
    // touches it, so the jack.
    {"OneUpFromTheTouchingTen", "4h", "52.765.543.5432", "QJT.AK2.AK2.9876", {{4, "S4"}, {1, "S2"}, {2, "S8"}}, 1, "SJ", true},
};

class FourthHandWinningCard : public ::testing::TestWithParam<WinningCase> {};

TEST_P(FourthHandWinningCard, PlaysTheCardTheHoldingCallsFor)
{
    const WinningCase& c = GetParam();
    SetWinningSeat(c.call, c.north, c.south, c.trick, c.southPlayed);
    bool done = false;
    fourth_hand::WinningCardRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), c.card);
    EXPECT_EQ(WinningCard.Seat == kSouth, c.wins);
}

INSTANTIATE_TEST_SUITE_P(Cases, FourthHandWinningCard, ::testing::ValuesIn(kWinningCases),
                         [](const ::testing::TestParamInfo<WinningCase>& i) { return std::string(i.param.name); });

TEST(FourthHandWinningCardNotes, AWinnerUnderAKingJackNamesTheOpponentToPlay)
{
    // K-J-x wins over East's nine after a six led: East is the danger hand.
    SetWinningSeat("3t", "52.765.543.5432", "KJ4.AK2.AK2.9876", {{4, "S6"}, {1, "S2"}, {2, "S9"}});
    bool done = false;
    fourth_hand::WinningCardRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "SJ");
    EXPECT_EQ(WinningCard.Seat, kSouth);
    EXPECT_EQ(TargetOpponent, 'E');
}

TEST(FourthHandWinningCardNotes, ALowLeadIntoAKingQueenIsRememberedForTheSide)
{
    SetWinningSeat("3t", "52.765.543.5432", "KQ4.AK2.AK2.9876", {{4, "S4"}, {1, "S2"}, {2, "SJ"}});
    bool done = false;
    fourth_hand::WinningCardRules(done);
    EXPECT_EQ(SideSuitMemo[SideOf(kSouth)], kSpades);
    EXPECT_EQ(TargetOpponent, 'b');  // the first note that fires ends the notes
}

TEST(FourthHandWinningCardServices, AllHigherThanTheLedCardSeen)
{
    // A seven led as a fourth best: four cards above it lie outside the
    // leader. A, K, Q and the eight played: all four are in sight.
    SetTable({"3t", 3, {"Q52.765.543.5432", "", "AK4.QJ2.AK2.987", ""}, "", {{4, "S7"}, {1, "S2"}, {2, "S8"}}, 3});
    EXPECT_TRUE(AllHigherThanLedSeen());
    // Without the dummy's queen one of them is unseen.
    SetTable({"3t", 3, {"52.765.543.5432", "", "AK4.QJ2.AK2.987", ""}, "", {{4, "S7"}, {1, "S2"}, {2, "S8"}}, 3});
    EXPECT_FALSE(AllHigherThanLedSeen());
}

TEST(FourthHandWinningCardServices, HonourSuitOverAShortDummyIsPlannedForTheDefence)
{
    // East defends: K-x of hearts against the dummy's 7-6, no trumps: spades.
    SetTable({"4s", 3, {"A5.76.KQJ3.AK32", "J3.K5.T98.QJ987", "", ""}, "", {{4, "D4"}}, 2});
    LeadPlan = TLeadPlanRec{};
    EXPECT_TRUE(PlanHonourSuitOverDummyShort());
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_TRUE(LeadPlan.DefMark);
    SetTable({"4s", 3, {"A5.Q6.KQJ3.AK32", "J3.K5.T98.QJ987", "", ""}, "", {{4, "D4"}}, 2});
    LeadPlan = TLeadPlanRec{};
    EXPECT_FALSE(PlanHonourSuitOverDummyShort());  // the dummy's queen guards the suit
}

} // namespace
