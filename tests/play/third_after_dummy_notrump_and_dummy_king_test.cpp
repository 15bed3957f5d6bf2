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

// Notrump, partner's five and one higher card unseen by the Rule of
// Eleven: A-9-x goes up with the ace; from the six the count shows two
// unseen and the ace stays home.
TEST(AfterDummyNotrumpAndDummyKing, RuleOfElevenInNotrump)
{
    const Row five{"A-9-x, partner's five", "3n", "K7.T76.KJ4.JT98", "A94.QJ5.Q98.Q765", "Q2.AK2.A32.AK432", "S5",
                   "S8", "SA"};
    EXPECT_EQ(EastCard(five), five.Want);
    const Row six{"A-9-x, partner's six", "3n", "K7.T76.KJ4.JT98", "A94.QJ5.Q98.Q765", "Q2.AK2.A32.AK432", "S6", "S8",
                  "S4"};
    EXPECT_EQ(EastCard(six), six.Want);
}
