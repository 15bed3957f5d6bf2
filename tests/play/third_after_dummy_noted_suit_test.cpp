// The noted suit, the plays void in the suit led and the honour pairs over
// the dummy's honours of the defender's third card after the dummy's card,
// each row through the defender's third-hand routine.
#include "tests/play/third_after_dummy_fixture.h"

using namespace kestrix;
using namespace kestrix::test::after_dummy;

TEST(AfterDummyNotedSuitRuffDiscard, HonourPairsOverDummy)
{
    const Row rows[] = {
        {"A-Q-x over the dummy's king: the queen", "4s", "KQ7.K7.AQJ4.K53", "853.AQ4.T986.J74", "AJT964.J2.K73.AQ",
         "H5", "H3", "HQ"},
        {"A-J-x over the dummy's K-Q: the jack", "4s", "KQ7.KQ7.AQJ.K53", "853.AJ4.T986.J74", "AJT964.T2.K73.AQ",
         "H5", "H3", "HJ"},
    };
    for (const Row& r : rows) EXPECT_EQ(EastCard(r), r.Want) << r.Name;
}

// Void in hearts: a small trump on partner's king in a slam, a discard
// under partner's ace in a game.
TEST(AfterDummyNotedSuitRuffDiscard, VoidInTheSuitLed)
{
    const Row slam{"six spades, partner's king: the lowest trump", "6s", "KQ7.Q7.AQJ4.K53", "854..T98762.J742",
                   "AJT963.AJ2.K3.AQ", "HK", "H3", "S4"};
    EXPECT_EQ(EastCard(slam), slam.Want);

    const Row game{"four spades, partner's ace: a discard", "4s", "KQ7.852.AQJ.K53", "853..T98762.J742",
                   "AJT964.KQ.K3.AQ6", "HA", "H3", ""};
    const std::string card = EastCard(game);
    ASSERT_EQ(card.size(), 2u) << card;
    EXPECT_TRUE(card[0] == 'C' || card[0] == 'D') << card;
}

// The suit noted for East at an earlier trick comes back with its lowest
// card, unless the king has gone.
TEST(AfterDummyNotedSuitRuffDiscard, NotedSuitReturnsLow)
{
    const Row r{"A-Q-x, hearts noted for East", "4s", "KQ7.K7.AQJ4.K53", "853.AQ4.T986.J74", "AJT964.J2.K73.AQ",
                "H5", "H3", "H4"};
    const Options noted{[] {
        SuitSeatNote.Suit = kHearts;
        SuitSeatNote.Seat = kEast;
    }};
    EXPECT_EQ(EastCard(r, noted), r.Want);
}

// The side's agreed hearts at trick 1, partner's five winning over the
// dummy's two: K-Q-10-9 over the dummy's J-x wins with the ten, the card
// above the cheapest, as the dummy's second card is low.
TEST(AfterDummyNotedSuitRuffDiscard, LowestWinnerInAgreedSuit)
{
    const Row r{"K-Q-10-9 over J-x", "4s", "KQ7.J3.AQJ4.K53", "853.KQT9.T98.J74", "AJT964.A4.K73.AQ", "H5", "H2",
                "HT"};
    const Options agreed{[] { AgreedStrainEW = 'h'; }};
    EXPECT_EQ(EastCard(r, agreed), r.Want);
}
