// East third after the dummy's card when partner's low card wins at
// trick 1: each row reaches the rule it names through the defender's
// third-hand routine.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/after_dummy_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(ThirdAfterDummyPartnerLow, TrickOneHoldings)
{
    const AfterDummyRow rows[] = {
        {"3NT, K-x-x over the dummy's bare A-Q: the second card", "3n", "KQ7.AQ.KQ73.Q54", "852.K85.A986.J98",
         "AJT96.J96.J54.AK", "H4", "H3", "H8"},
        {"4S, K-J-x under the dummy's A-Q-x: the jack", "4s", "KQ7.AQ5.KQ7.Q54", "852.KJ6.A986.J98",
         "AJT963.T98.J5.AK", "H4", "H3", "HJ"},
        {"4S, K-x-x under the dummy's Q-J-x: the cheapest card", "4s", "KQ7.QJ5.KQ7.Q54", "852.K84.A986.J98",
         "AJT963.AT9.J5.AK", "H6", "H3", "H4"},
        {"3NT, K-Q-J-x-x over partner's eight: the fourth card", "3n", "A74.73.KQ73.Q54", "85.KQJ54.A86.J98",
         "KQJT9.A96.J54.AK", "H8", "H2", "H5"},
        {"3NT, K-J-9-8-x-x over the dummy's bare ace, a club ace beside: the jack", "3n", "KQ74.A.KQ73.Q54",
         "85.KJ9853.A86.J9", "AJT96.Q4.J54.AKT", "H7", "H2", "HJ"},
    };
    for (const AfterDummyRow& r : rows) EXPECT_EQ(EastAfterDummy(r), r.Want) << r.Name;
    // The duck keeps hearts as the defenders' plan.
    EastAfterDummy(rows[3]);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_FALSE(LeadPlan.DefMark);
}

// Three notrump after East opened one heart: partner's low heart, East's
// K-J-10-x-x and the club ace-king to come back with. The ten, or the
// seven when the cards between it and the jack are all seen.
TEST(ThirdAfterDummyPartnerLow, MiddleCardInOwnBidSuit)
{
    AfterDummyScene eastOpened;
    eastOpened.Notes = [] { Auction.FirstBidEW = TCallRec{'1', 'h', 'E'}; };
    const AfterDummyRow rows[] = {
        {"the nine with South: the ten", "3n", "A74.86.Q973.Q54", "85.KJT75.AK8.987", "KQJT9.AQ9.J54.AK", "H4", "H3",
         "HT"},
        {"the nine and eight in the dummy: the seven", "3n", "A74.98.Q973.Q54", "85.KJT75.AK8.987",
         "KQJT9.AQ6.J54.AK", "H4", "H3", "H7"},
    };
    for (const AfterDummyRow& r : rows) {
        EXPECT_EQ(EastAfterDummy(r, eastOpened), r.Want) << r.Name;
        EXPECT_EQ(OwnSuitSlot(), kHearts) << r.Name;
    }
}
