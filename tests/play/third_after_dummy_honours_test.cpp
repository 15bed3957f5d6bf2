// East third after the dummy's card with honours beside the dummy's: the
// finesse against the dummy's honour and the play from honours split
// around the dummy's top card. Each row reaches the rule it names through
// the defender's third-hand routine.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/after_dummy_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

// Four spades, partner's low heart and the dummy's low card.
TEST(ThirdAfterDummyHonours, FinesseAgainstDummysHonour)
{
    const AfterDummyRow rows[] = {
        {"A-K-10 under the dummy's Q-J-x: the ten", "4s", "KQ7.QJ5.KQ7.Q54", "852.AKT.A986.J98",
         "AJT963.986.J5.AK", "H4", "H3", "HT"},
        {"A-J-9 under the dummy's Q-10-x: the nine", "4s", "KQ7.QT5.KQ7.Q54", "852.AJ9.A986.J98",
         "AJT963.K86.J5.AK", "H4", "H3", "H9"},
    };
    for (const AfterDummyRow& r : rows) EXPECT_EQ(EastAfterDummy(r), r.Want) << r.Name;
    // Dealt seven hearts, East leaves the finesse to the general rules.
    const AfterDummyRow longSuit{"A-K-10-8-7-6-2 under the dummy's Q-J-x", "4s", "KQ7.QJ5.KQ7.Q54",
                                 "85.AKT8762.A9.J9", "AJT9632.9.J65.AK", "H4", "H3", "HK"};
    EXPECT_EQ(EastAfterDummy(longSuit), longSuit.Want);
}

// K-J-x round the dummy's Q-8: the jack; the third card where it sits just
// under the dummy's second card or just under East's second.
TEST(ThirdAfterDummyHonours, SplitHonoursAroundDummysTop)
{
    const char* north = "KQ7.Q8.KQ73.Q54";
    const AfterDummyRow rows[] = {
        {"K-J-4: the jack", "4s", north, "852.KJ4.A986.J98", "AJT963.A96.J5.AK", "H5", "H3", "HJ"},
        {"K-J-7 under the dummy's eight: the seven", "4s", north, "852.KJ7.A986.J98", "AJT963.A96.J5.AK", "H5",
         "H3", "H7"},
        {"K-J-10: the ten", "4s", north, "852.KJT.A986.J98", "AJT963.A96.J5.AK", "H5", "H3", "HT"},
    };
    for (const AfterDummyRow& r : rows) EXPECT_EQ(EastAfterDummy(r), r.Want) << r.Name;
    // The seven played under the dummy's eight keeps hearts out of the next lead.
    EastAfterDummy(rows[1]);
    EXPECT_EQ(AvoidSuit, kHearts);
    EastAfterDummy(rows[0]);
    EXPECT_EQ(AvoidSuit, 0);
}
