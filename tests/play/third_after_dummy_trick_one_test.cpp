// The trick-one honour plays of the defender's third card after the
// dummy's card: each row reaches the rule it names through the defender's
// third-hand routine.
#include "tests/play/third_after_dummy_fixture.h"

using namespace kestrix;
using namespace kestrix::test::after_dummy;

// Partner's honour lead at trick 1 and a defender with a top honour to
// unblock, keep or overtake with.
TEST(AfterDummyTrickOneHonours, HonourPlays)
{
    const Row rows[] = {
        {"notrump, A-Q doubleton under partner's jack: the ace", "3n", "KQ72.53.AQJ4.K3", "J53.AQ.T9863.J74",
         "A84.K74.K72.AQ96", "HJ", "H2", "HA"},
        {"notrump, 13 points and A-Q-x over the dummy's J-x: the queen", "3n", "QJ72.J3.AKJ.K53", "AK5.AQ7.8643.942",
         "T98.K65.Q95.AQJ8", "H4", "H2", "HQ"},
        {"A-K-x-x under partner's queen, the dummy down to one: the king unblocks", "4s", "KQ72.5.AQJ4.K53",
         "853.AK76.T98.J74", "AJT64.98.K72.AQ9", "HQ", "H3", "HK"},
        {"Q-x under the dummy's king covering partner's ten: the queen", "4s", "KQ72.54.AQJ.K53", "853.Q3.T986.J742",
         "AJT96.A7.K72.AQ9", "HT", "HK", "HQ"},
    };
    for (const Row& r : rows) EXPECT_EQ(EastCard(r), r.Want) << r.Name;
    // The short ace-queen is planned for a return.
    EastCard(rows[0]);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
}

// The dummy's ace fell bare: the king wins and the dummy's short clubs,
// where East holds K-10-x-x, are planned for the attack.
TEST(AfterDummyTrickOneHonours, KingOverDummysBareAce)
{
    const Row r{"K-9-x over the dummy's bare ace", "4s", "KQ72.A.864.KJ53", "853.K94.KT73.Q74", "AJT96.QJ.AQ9.A98",
                "H5", "H2", "HK"};
    EXPECT_EQ(EastCard(r), r.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kClubs);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
}

// A-K-x-x over partner's queen with the ace of trumps and a singleton
// diamond: the overtake plans the diamond return for a ruff (the top card
// goes down as the lower of the touching masters).
TEST(AfterDummyTrickOneHonours, OvertakeForRuff)
{
    const Row r{"A-K-x-x, A-x-x of trumps, a singleton diamond", "4s", "KQ72.5.AQJ4.K53", "A83.AK76.T9873.4",
                "JT965.98.K52.AQJ", "HQ", "H3", "HK"};
    EXPECT_EQ(EastCard(r), r.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kDiamonds);
    EXPECT_EQ(OwnSuitSlot(), kDiamonds);
}

// Partner's ace wins in the side's agreed hearts: J-10-x-x plays the jack.
TEST(AfterDummyTrickOneHonours, JackFromJackTenInAgreedSuit)
{
    const Row r{"J-10-x-x under partner's ace", "4s", "KQ72.52.AQJ.K53", "853.JT64.T98.J74", "AJT96.K9.K72.AQ9",
                "HA", "H3", "HJ"};
    const Options agreed{[] { AgreedStrainEW = 'h'; }};
    EXPECT_EQ(EastCard(r, agreed), r.Want);
    const Row nine{"J-10-9-x", "4s", "KQ72.52.AQJ.K53", "853.JT94.T98.J74", "AJT96.K6.K72.AQ9", "HA", "H3", "HJ"};
    EXPECT_EQ(EastCard(nine, agreed), nine.Want);
}

// After South's notrump opening partner's two shows the count: partner is
// marked out of hearts beyond it, and East's master ace wins while the
// king, queen and ten are unseen.
TEST(AfterDummyTrickOneHonours, LengthCountAgainstNotrumpOpener)
{
    const Row r{"A-J-9-7 over the dummy's 8-6-5-4", "4s", "KQ7.8654.AQJ.K5", "853.AJ97.T98.J74", "AJT964.KQ.K73.AQ",
                "H2", "H3", "HA"};
    const Options notrumpOpened{[] { Auction.FirstBidNS = TCallRec{'1', 't', 'S'}; }};
    EXPECT_EQ(EastCard(r, notrumpOpened), r.Want);
    EXPECT_TRUE(ShowedOutOf(kWest, kHearts));
}
