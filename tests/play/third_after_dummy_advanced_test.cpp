// East third after the dummy's card at the Advanced level: each row
// reaches the rule it names through the defender's third-hand routine.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "core/prefs.h"
#include "tests/support/after_dummy_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

// Four spades, partner's low heart and the dummy's low card from A-J-x.
TEST(ThirdAfterDummyAdvanced, AgainstDummysBareAceJack)
{
    const char* north = "KQ7.AJ.KQ73.Q54";
    const AfterDummyRow rows[] = {
        {"K-10-x, nothing between the king and the ace: the king", "4s", north, "852.KT5.A986.J98",
         "AJT963.Q96.J5.AK", "H4", "H3", "HK"},
        {"Q-10-x with the king out: the ten", "4s", north, "852.QT5.A986.J98", "AJT963.K96.J5.AK", "H4", "H3",
         "HT"},
    };
    for (const AfterDummyRow& r : rows) {
        EXPECT_EQ(EastAfterDummy(r), r.Want) << r.Name;
        EXPECT_EQ(LeadPlan.DefSuit, kHearts) << r.Name;
        EXPECT_EQ(LeadPlan.DefSeat, kEast) << r.Name;
    }
    // Below the Advanced level the plan is not made.
    AfterDummyScene intermediate;
    intermediate.Notes = [] { Prefs.Advanced = 0; };
    EastAfterDummy(rows[0], intermediate);
    EXPECT_NE(LeadPlan.DefSuit, kHearts);
}

// Trick 2, partner's ten wins under the dummy's A-J-x and East's king: the
// cheapest card.
TEST(ThirdAfterDummyAdvanced, CheapWinOverTenUnderDummyJack)
{
    AfterDummyScene trickTwo;
    trickTwo.Played = "KJ42...";
    trickTwo.CardsPlayed = 1;
    const AfterDummyRow r{"K-7-4", "4s", "Q7.AJ5.KQ7.Q54", "85.K74.A986.J98", "AT963.Q96.J5.AK", "HT", "H2", "H4"};
    EXPECT_EQ(EastAfterDummy(r, trickTwo), r.Want);
}

// Four spades, partner's king of hearts winning over the dummy's club
// discard (the dummy has neither hearts nor trumps), East's K-J-x of
// diamonds under the dummy's A-Q: diamonds are noted and planned as the
// suit for partner to lead through.
TEST(ThirdAfterDummyAdvanced, SignalForSuitUnderDummyAceQueen)
{
    const AfterDummyRow r{"8-6-4-2 of hearts", "4s", "..KQT98763.AQ54", "7532.8642.A4.KJ3", "AKQJT96.AQ.J.T97", "HK",
                          "C2", "H8"};
    EXPECT_EQ(EastAfterDummy(r), r.Want);
    EXPECT_EQ(OwnSuitSlot(), kDiamonds);
    EXPECT_EQ(LeadPlan.DefSuit, kDiamonds);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_TRUE(LeadPlan.DefMark);
}
