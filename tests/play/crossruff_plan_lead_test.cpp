// The declaring side's crossruff test (both side suits other than the one
// in hand safe to ruff around, with the plan it records) and the test of
// trump tricks plus top winners against the contract. North declares
// spades and is on lead; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

// Nine trumps all drawn; North's singleton club (the suit in hand, led
// last) opposite South's void. Hearts and diamonds are safe when the side
// holds their master or a hand is short, and count when the side was dealt
// the ace and king (the ace, king and queen at a slam).
TEST(CrossruffPlan, TwoSafeSideSuitsAndThePlanItRecords)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        bool UseChosen;
        bool Want;
        i32 PlanSuit;  // recorded plan suit, 0 when none is recorded
    } cases[] = {
        {"both side suits held at the top", "4s", "AKQ65.AK32.2.432", "J432.Q54..AKQJT9", 4, false, true, kHearts},
        {"asked about the chosen suit: no plan recorded", "4s", "AKQ65.AK32.2.432", "J432.Q54..AKQJT9", 4, true,
         true, 0},
        {"a trump still out", "4s", "AKQ65.AK32.2.432", "J432.Q54..AKQJT9", 3, false, false, 0},
        {"the heart ace out: one safe suit only", "4s", "AKQ65.K432.2.432", "J432.Q54..AKQJT9", 4, false, false, 0},
        {"hearts A-K without the queen below a slam", "4s", "AKQ65.AK32.2.432", "J432.J54..AKQJT9", 4, false, true,
         kHearts},
        {"hearts A-K without the queen at a slam", "6s", "AKQ65.AK32.2.432", "J432.J54..AKQJT9", 4, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce(c.Contract, 3, c.North, c.South, "...", c.TrumpsGone, kClubs, false);
        ChosenSuit = kClubs;
        EXPECT_EQ(CrossruffPlan(c.UseChosen), c.Want);
        EXPECT_EQ(CurSuit, kClubs) << "the suit asked about is current afterwards";
        EXPECT_EQ(PlanActiveF, c.PlanSuit != 0);
        EXPECT_EQ(PlanSuits[0], c.PlanSuit);
        if (c.PlanSuit != 0) {
            EXPECT_EQ(NotedSuit, kClubs) << "the singleton led last is noted";
            EXPECT_EQ(SuitMemo, kClubs);
        }
    }
}

// North declares with five trumps over South's four: its trump length
// (less one with the ace of trumps out) and the side's top winners outside
// trumps against the tricks still needed for ten.
TEST(CrossruffPlan, TrumpAndTopTricksAgainstTheContract)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* East;
        i32 TricksWon;
        bool Want;
    } cases[] = {
        // Five trumps, the heart ace, South's diamond A-K: eight more tricks.
        {"eight more tricks after two", "AKQ65.A32.2.432", "...", 2, true},
        {"eight more tricks after one", "AKQ65.A32.2.432", "...", 1, false},
        {"the trump ace out: one trick less", "KQJ65.A32.2.432", "A...", 2, false},
        {"a lone trump: no count", "A.A32.2.432", "...", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", c.TricksWon, c.North, "9432.54..AKQJT9", c.East, 0, kClubs, false);
        CurSuit = kClubs;
        EXPECT_EQ(TrumpAndTopTricksMakeContract(), c.Want);
        EXPECT_EQ(CurSuit, kClubs) << "the current suit is restored";
    }
}

// Partner's winners are counted again for every suit in which partner's
// top card wins and the leader holds cards.
TEST(CrossruffPlan, PartnersWinnersCountedOncePerWinningSuit)
{
    // South's diamond A-K: two.
    NorthToLeadAfterAce("4s", 2, "AKQ65.32.2.5432", "9432.54..AKQJT9", "...", 0, kClubs, false);
    EXPECT_EQ(CountSideTopWinners(), 2);
    // South's A-K of hearts as well: each pair in its own suit's pass and
    // again in the other's, eight.
    NorthToLeadAfterAce("4s", 2, "AKQ65.32.2.5432", "9432.AK..AKQJT9", "...", 0, kClubs, false);
    EXPECT_EQ(CountSideTopWinners(), 8);
}
