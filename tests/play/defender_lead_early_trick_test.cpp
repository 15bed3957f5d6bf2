// The early-trick rules of the defender's lead in a heart contract by South
// (North the dummy), through the lead dispatcher: West won the last trick
// and leads; each row reaches the rule it names.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/predicates/predicates.h"
#include "tests/support/defender_lead_rows.h"

using namespace kestrix;
using namespace kestrix::test;

// Partner's jack lead has drawn the ace, king and queen, the dummy's spades
// below the ten: West's low spade.
TEST(DefenderLeadEarlyTricks, LowAfterPartnersJackDrewTheHonours)
{
    const WestLeadRow r{"8-7-3 left over the dummy's 9-4", "94.J76.KQ5.K32", "T65.2.T6.JT874", "2.AQT954.J8.AQ",
                     "873.K83.97.965", "K873.K83.A97.965", "AKQJ..A432.",
                     {{kNorth, "C2"}, {kEast, "C3"}, {kSouth, "C4"}, {kWest, "CA"}}, "S3", 3, {kEast, "SJ"}};
    CheckWestLead(r);
}

// West's ace of spades won, the king now the master next to it, the dummy
// out of spades with the queen fallen and J dealt third: force with a trump.
TEST(DefenderLeadEarlyTricks, TrumpAfterTheMasterNextToTheWinner)
{
    const WestLeadRow r{"A-K-J-x dealt, four trumps to the dummy's three", ".J76.AKQ5.KQ532", "T98.4.T862.T874",
                     "764.AQT95.J3.AJ", "KJ5.K832.974.96", "AKJ5.K832.974.96", "AQ32...",
                     {{kWest, "SA"}, {kNorth, "SQ"}, {kEast, "S2"}, {kSouth, "S3"}}, "H2"};
    CheckWestLead(r);
}

// Partner preempted three spades over the opponents' four-level opening;
// West won the ace of diamonds, holds a singleton spade against the dummy's
// three and has trumps to ruff with: the singleton spade.
TEST(DefenderLeadEarlyTricks, SingletonInPartnersPreemptedSuit)
{
    const NTDefencePos p{{"K83.JT6.AK3.KQ5", "AQJT976.4.82.T9", "42.AKQ875.QT9.J", "5.932.J7654.876"},
                         "...A432",
                         {{kWest, "DA"}, {kNorth, "D2"}, {kEast, "D3"}, {kSouth, "D4"}},
                         kWest,
                         2,
                         "4h"};
    EXPECT_EQ(DefenderLeadOf(p, "5.932.J7654.A876", {0, ""},
                             [] {
                                 Auction.FirstBidNS = TCallRec{'4', 'h', 'S'};
                                 Auction.FirstBidEW = TCallRec{'3', 's', 'E'};
                             }),
              "S5");
}
