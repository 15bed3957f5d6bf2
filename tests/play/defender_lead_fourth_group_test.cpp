// The fourth group of the defender's lead in a heart contract by South (North
// the dummy), through the lead dispatcher: West won the last trick and
// leads; each row reaches the rule it names.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "tests/support/defender_lead_rows.h"

using namespace kestrix;
using namespace kestrix::test;

// Partner's jack of spades won by West's king over the dummy's queen: spades
// are avoided, and with trumps as long as the dummy's and higher, against
// the dummy's short spades, a low trump.
TEST(DefenderLeadFourthGroup, TrumpAfterWinningPartnersLeadCheaply)
{
    const WestLeadRow r{"K-x-x of trumps against the dummy's J-x-x", "84.J76.AKQ5.KQ3", "T95.2.T862.T842",
                      "A.AQT954.J3.AJ7", "762.K83.974.965", "K762.K83.974.965", "KQJ3...",
                      {{kEast, "SJ"}, {kSouth, "S3"}, {kWest, "SK"}, {kNorth, "SQ"}}, "H3"};
    CheckWestLead(r);
    EXPECT_EQ(AvoidSuit, kSpades);
}

// Partner's jack of spades won by West's ace, the dummy's K-Q left over it:
// West's low spade back through the dummy.
TEST(DefenderLeadFourthGroup, LowBackUnderDummysHonours)
{
    const WestLeadRow r{"A-x-x-x dealt: the two", "KQ5.J76.AKQ5.K3", "T98.2.T862.8742", ".AQT954.J3.AQJT",
                      "762.K83.974.965", "A762.K83.974.965", "AJ43...",
                      {{kEast, "SJ"}, {kSouth, "S3"}, {kWest, "SA"}, {kNorth, "S4"}}, "S2"};
    CheckWestLead(r);
}

// A-Q dealt in partner's suit over the dummy's doubleton, West's ace won and
// the king fell: the queen, or, the king having come from the dummy, an A-Q
// suit over the dummy's short holding elsewhere.
TEST(DefenderLeadFourthGroup, QueenOrAnotherAceQueenAfterTheKingFell)
{
    const WestLeadRow rows[] = {
        {"declarer's king under the ace: the queen", "4.J76.AKQ5.KQ32", "JT85.2.T862.874", "6.AQT954.J3.AJT",
         "Q72.K83.974.965", "AQ72.K83.974.965", "AK93...",
         {{kEast, "S9"}, {kSouth, "SK"}, {kWest, "SA"}, {kNorth, "S3"}}, "SQ"},
        {"the dummy's king under the ace, A-Q of diamonds over its 8-4-3: the ace of diamonds", "4.J765.AKQ5.843",
         "JT85.2.T862.762", "6.AQT94.J3.KJT9", "Q72.K83.974.AQ5", "AQ72.K83.974.AQ5", "AK93...",
         {{kEast, "S9"}, {kSouth, "S3"}, {kWest, "SA"}, {kNorth, "SK"}}, "DA"},
    };
    for (const WestLeadRow& r : rows) CheckWestLead(r);
}

// West cashed two spades and the ace of diamonds; one more trick beats the
// contract and the king of diamonds is now the master: cash it.
TEST(DefenderLeadFourthGroup, MasterSuitCashedForTheSettingTrick)
{
    const WestLeadRow r{"K-J-x-x of diamonds after the ace", "T8.J76.KJ4.T9", "J.T98.T986.Q7", "Q.AKQ54.A32.8",
                        "9.32.Q75.KJ65", "AK9.32.Q75.AKJ65", "AK765432...A432",
                        {{kWest, "DA"}, {kNorth, "D2"}, {kEast, "D3"}, {kSouth, "D4"}}, "DK", 4, {kWest, "SA"}};
    CheckWestLead(r);
}

// The queen of spades is the master of the opening suit with eight spades
// gone, and West won the last trick with the ace of clubs, which the dummy
// follows without their master: the clubs first.
TEST(DefenderLeadFourthGroup, WinningSuitBeforeTheOpeningSuitsMaster)
{
    const WestLeadRow r{"Q of spades, J-8-6-5 of clubs after the ace", "T8.J76.T9.KJ4", "J.T98.Q7.T986",
                        "9.AKQ54.K.A32", "Q.32.J865.Q75", "AKQ.32.AJ865.Q75", "AK765432..A432.",
                        {{kWest, "CA"}, {kNorth, "C2"}, {kEast, "C3"}, {kSouth, "C4"}}, "CJ", 4, {kWest, "SA"}};
    CheckWestLead(r);
}

// The queen of spades is the master of the opening suit with eight spades
// gone, West back in with the king of spades: the king of diamonds cashed
// first.
TEST(DefenderLeadFourthGroup, OtherSuitCashedBeforeTheLongGoneMaster)
{
    const WestLeadRow r{"Q of spades and K-J-x-x of diamonds", "T8.J76.KJ4.T9", "J.T98.T986.Q7", "9.AKQ54.A32.8",
                        "Q.32.Q75.KJ65", "AKQ.32.Q75.AKJ65", "AK765432...A432",
                        {{kWest, "SK"}, {kNorth, "S5"}, {kEast, "S6"}, {kSouth, "S7"}}, "DK", 4, {kWest, "SA"}};
    CheckWestLead(r);
}

// The opening spades lost to South's ace, West's king now their master; West
// back in with the ace of diamonds from A-K-x, the dummy's jack left: the
// king of diamonds first, one more trick beating the contract.
TEST(DefenderLeadFourthGroup, ShortMasterCashedAfterTheOpeningSuitWasLost)
{
    const WestLeadRow r{"the diamond king", "QJ6.KJ.AKJ9.J", "T987..T65.Q98", ".QT873.42.T65", "K5.96.Q873.K7",
                        "K54.962.Q873.AK7", "A432.A542..A432",
                        {{kSouth, "D2"}, {kWest, "DA"}, {kNorth, "D3"}, {kEast, "D4"}}, "DK", 4, {kWest, "S4"},
                        [] {
                            ClearDefenderLeadMemos();
                            AllTricks.Winner[1] = kSouth;
                        }};
    CheckWestLead(r);
}
