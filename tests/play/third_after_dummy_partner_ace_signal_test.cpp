// The signals under partner's ace at trick 1 of the defender's third card
// after the dummy's card, each row through the defender's third-hand
// routine.
#include "tests/play/third_after_dummy_fixture.h"

using namespace kestrix;
using namespace kestrix::test::after_dummy;

TEST(AfterDummySignalUnderPartnersAce, UnblockAndHighLow)
{
    const Row rows[] = {
        {"Q-J-x: the queen unblocks", "4s", "KQ7.852.AQJ.K53", "853.QJ4.T986.J74", "AJT964.T7.K73.AQ", "HA", "H3",
         "HQ"},
        {"9-4 doubleton: the nine starts a high-low", "4s", "KQ7.852.AQJ.K53", "853.94.T9862.J74",
         "AJT964.T7.K73.AQ", "HA", "H3", "H9"},
    };
    for (const Row& r : rows) EXPECT_EQ(EastCard(r), r.Want) << r.Name;
}

// Q-x-x of trumps and a doubleton under partner's ace: the low card, so
// the high-low waits for the trumps.
TEST(AfterDummySignalUnderPartnersAce, LowFromDoubletonWithQueenThirdTrumps)
{
    const Row r{"9-4 doubleton, Q-x-x of trumps: the four", "4s", "KJ7.852.AQJ.K53", "Q53.94.T9862.J74",
                "AT9864.T7.K73.AQ", "HA", "H3", "H4"};
    EXPECT_EQ(EastCard(r), r.Want);
}
