#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/fourth_hand/fourth_hand_discards.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; the trick is West's lead, the dummy's card and East's,
// and South plays last.
void SetFourthHand(const char* call, const char* north, const char* south, const Trick& cards, i32 southPlayed = 0,
                   const char* played = "")
{
    SetTable({call, 3, {north, "", south, ""}, played, cards, 3});
    ClearPlayRuleMemory();
    SetCombinedLengths(CurSeat);
    CardsPlayedBy(kSouth) = southPlayed;
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    OpeningLd.Suit = CurrentTrick[1].Suit;
    OpeningLd.Leader = 'W';
    LeadDirDbl = false;
    PlanRecFlag = false;
    SecondHandCount = -1;
    CurSuit = CurrentTrick[1].Suit;
    FindLowestWinningCd(false);
    CurSuit = CurrentTrick[1].Suit;
}

const char* kWeakNorth = "52.765.543.5432";

} // namespace

TEST(FourthHandDiscards, DucksWithQueenDoubletonAfterALeadDirectingDouble)
{
    SetFourthHand("3t", kWeakNorth, "Q5.AK2.AK2.9876", {{4, "S4"}, {1, "S2"}, {2, "S9"}});
    LeadDirDbl = true;
    bool done = false;
    DiscardRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "S5");
}

TEST(FourthHandDiscards, TheDeclarerHoldsUpTheAceAtTrickOne)
{
    SetFourthHand("3t", kWeakNorth, "A43.K32.A32.5432", {{4, "SK"}, {1, "S2"}, {2, "S9"}});
    bool done = false;
    DiscardRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "S3");
    EXPECT_EQ(SecondHandCount, 3);  // three more rounds to hold up at the three level
}

TEST(FourthHandDiscards, TheHoldUpStopsOnceTheSuitIsNearlyOut)
{
    // Trick two, the opening-lead suit again, seven cards of it gone.
    SetFourthHand("3t", "5.765.543.5432", "A4.K32.A32.5432", {{4, "SQ"}, {1, "S5"}, {2, "S6"}}, 1, "K932...");
    SecondHandCount = 1;
    bool done = false;
    DiscardRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "SA");
    EXPECT_EQ(SecondHandCount, -1);
}
