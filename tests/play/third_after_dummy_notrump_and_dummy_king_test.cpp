// The notrump plays and the wins over the dummy's king of the defender's
// third card after the dummy's card, each row through the defender's
// third-hand routine.
#include "tests/play/third_after_dummy_fixture.h"

using namespace kestrix;
using namespace kestrix::test::after_dummy;

TEST(AfterDummyNotrumpAndDummyKing, AceAndKingHoldings)
{
    const Row rows[] = {
        {"A-K doubleton: the ace wins (the king goes as the lower master)", "4s", "KQ7.95.AQJ4.K53",
         "853.AK.T9862.J74", "AJT964.QJ.K73.AQ", "H4", "H2", "HK"},
        {"A-x-x over the dummy's king under partner's queen: the second card", "4s", "KQ7.K5.AQJ4.K53",
         "853.A84.T986.J74", "AJT964.J2.K73.AQ", "HQ", "H3", "H8"},
    };
    for (const Row& r : rows) EXPECT_EQ(EastCard(r), r.Want) << r.Name;
}

// Notrump: K-10-x with the dummy's jack between them: the ten, and the
// suit is kept out of East's own next lead.
TEST(AfterDummyNotrumpAndDummyKing, KingTenOverDummysHonour)
{
    const Row r{"K-10-x over the dummy's J-x", "3n", "QJ72.J4.AKJ.K53", "853.KT5.T986.J74", "AK9.AQ3.Q75.AQ96",
                "H8", "H2", "HT"};
    EXPECT_EQ(EastCard(r), r.Want);
    EXPECT_EQ(AvoidSuit, kHearts);
}
