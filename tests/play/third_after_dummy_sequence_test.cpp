// East third after the dummy's card when partner's card wins and East's
// top cards run down to the card just above it: each row reaches the
// branch it names through the defender's third-hand routine.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/after_dummy_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(ThirdAfterDummySequence, BranchesAtTrickOne)
{
    const AfterDummyRow rows[] = {
        {"A-x-x under partner's king at four spades: the second card, partner's king left", "4s",
         "KQ7.85.KQ73.Q54", "852.A76.A86.J987", "AJT963.J94.J54.A", "HK", "H3", "H7"},
        {"K-10-x over partner's queen at three notrump: the king", "3n", "A74.85.KQ73.Q54", "852.KT4.A86.J987",
         "KQJT9.A97.J54.AK", "HQ", "H3", "HK"},
        {"K-x-x over partner's queen at three notrump: a signal", "3n", "A74.85.KQ73.Q54", "852.K74.A86.J987",
         "KQJT9.AJ9.J54.AK", "HQ", "H3", "H7"},
        {"K-Q-J-x-x over partner's ten with a second king: the top card", "3n", "A74.86.Q973.Q54",
         "85.KQJ54.A8.K987", "KQJT9.A97.KJ4.AJ", "HT", "H2", "HK"},
    };
    for (const AfterDummyRow& r : rows) EXPECT_EQ(EastAfterDummy(r), r.Want) << r.Name;
}

// The overtake with length keeps the suit as the defenders' plan.
TEST(ThirdAfterDummySequence, OvertakeKeepsSuitAsPlan)
{
    const AfterDummyRow r{"K-Q-J-x-x over partner's ten", "3n", "A74.86.Q973.Q54", "85.KQJ54.A8.K987",
                          "KQJT9.A97.KJ4.AJ", "HT", "H2", "HK"};
    EastAfterDummy(r);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_FALSE(LeadPlan.DefMark);
}
