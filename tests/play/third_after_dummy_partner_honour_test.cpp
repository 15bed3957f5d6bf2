// Partner's honour winning, overtakes and switch plans of the defender's
// third card after the dummy's card, each row through the defender's
// third-hand routine.
#include "tests/play/third_after_dummy_fixture.h"

using namespace kestrix;
using namespace kestrix::test::after_dummy;

TEST(AfterDummyPartnerHonourWins, OvertakeOrMiddleCard)
{
    const Row rows[] = {
        {"A-x under partner's king: the ace overtakes", "4s", "KQ7.874.AQJ.K53", "853.A6.T9862.J74",
         "AJT964.T2.K73.AQ", "HK", "H3", "HA"},
        {"J-10-x under partner's king: the lowest of three", "4s", "KQ7.74.AQJ4.K53", "853.JT5.T986.J74",
         "AJT964.A2.K73.AQ", "HK", "H3", "H5"},
    };
    for (const Row& r : rows) EXPECT_EQ(EastCard(r), r.Want) << r.Name;
    // J-10-x plans the suit for East's next lead.
    EastCard(rows[1]);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
}

// A-x-x under partner's king with the ace of trumps and a singleton
// diamond: the ace overtakes and the diamond is planned for a ruff.
TEST(AfterDummyPartnerHonourWins, OvertakeKingForRuff)
{
    const Row r{"A-x-x, A-x-x of trumps, a singleton diamond", "4s", "KQ8.874.AQJ.K53", "A72.A65.T98762.4",
                "JT9654.T2.K3.AQJ", "HK", "H3", "HA"};
    EXPECT_EQ(EastCard(r), r.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kDiamonds);
    EXPECT_EQ(OwnSuitSlot(), kDiamonds);
}

// East's own six-card suit under partner's honour: the ace overtakes the
// queen; over the dummy's guarded queen partner's jack is left to hold.
TEST(AfterDummyPartnerHonourWins, OvertakeInOwnLongSuit)
{
    const Row rows[] = {
        {"A-9-7-6-3-2 under partner's queen: the ace", "4s", "KQ7.85.AQJ4.K53", "J5.A97632.T98.74",
         "AT9864.K.K73.AQJ", "HQ", "H4", "HA"},
        {"A-9-7-6-3-2 under partner's jack, the dummy's Q-x: the lowest", "4s", "KQ7.Q5.AQJ4.K53", "J5.A97632.T98.74",
         "AT9864.K.K73.AQJ", "HJ", "H4", "H2"},
    };
    for (const Row& r : rows) EXPECT_EQ(EastCard(r), r.Want) << r.Name;
}
