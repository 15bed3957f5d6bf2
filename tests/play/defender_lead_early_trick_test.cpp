// The early-trick rules of the defender's lead in a heart contract by South
// (North the dummy), through the lead dispatcher: West won the last trick
// and leads; each row reaches the rule it names.
#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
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

// Trick 6: West's diamond king won with the dummy void there and holding
// trumps, West's trump ace and more trumps than the dummy, strong hands on
// both sides: a diamond to make the dummy ruff.
TEST(DefenderLeadEarlyTricks, DiamondForcesTheDummyToRuff)
{
    const WestLeadRow r{"the low diamond, not the spade king", "A874.76.AK.", "653.2.64.T9", "T9.KQJT98..",
                        "KQJ.A43..Q8", "KQJ.A43.98.AKQ87", "2.5.QJT987532.AKJ765432",
                        {{kWest, "DK"}, {kNorth, "C2"}, {kEast, "D4"}, {kSouth, "DJ"}}, "D8", 6, {kWest, "DA"},
                        // Declarer won tricks 2 to 4.
                        [] { PlayCounts.TricksNS = 3; }};
    CheckWestLead(r);
}

namespace {

// South opened one spade and nobody doubled for takeout.
void SouthOpenedOneSpade()
{
    Auction.FirstBidNS = TCallRec{'1', 's', 'S'};
    DbledCall = TCallRec{'0', '0', '0'};
}

} // namespace

// South's spades, short in East's hand by the count of West's and the
// dummy's, West short of trumps: a low spade for East to ruff, or the ace
// planned when it faces the dummy's singleton.
TEST(DefenderLeadEarlyTricks, OpponentsSuitForPartnersRuff)
{
    const WestLeadRow rows[] = {
        {"the two from 8-6-4-2", "JT9.KQ74.QJ.KQJ", "3.62.T87.T76542", "AKQ75.AJT98.K.A", "8642.53.943.983",
         "8642.53.A943.983", "..A652.", {{kWest, "CA"}, {kNorth, "C2"}, {kEast, "C6"}, {kSouth, "C5"}}, "S2", 2,
         {0, ""}, SouthOpenedOneSpade},
        {"the ace over the dummy's singleton", "5.KQ74.QJ.KQJT5", "3.62.T876.97642", "KQJT8.AJT98.K.A",
         "A97642.53.94.83", "A97642.53.A94.83", "..A532.", {{kWest, "CA"}, {kNorth, "C2"}, {kEast, "C3"}, {kSouth, "C5"}},
         "SA", 2, {0, ""}, SouthOpenedOneSpade},
    };
    for (const WestLeadRow& r : rows) CheckWestLead(r);
}

namespace {

// The last trick was won by West's two of trumps, ruffing.
void WestRuffedWithTheTwo() { LeadCard = TCardRec{.Rank = 1, .Suit = kHearts, .Seat = kWest}; }

} // namespace

// West's king lead lost to the ace, East's club ruffed by West at trick 2;
// West's trumps over the dummy's, the dummy's six good diamonds waiting: the
// top trump.
TEST(DefenderLeadEarlyTricks, TopTrumpAfterRuffingAgainstDummysLongSuit)
{
    const WestLeadRow r{"the queen of trumps", "76.54.8.KQJ987", "T.76.AJT9732.6", "QJ.AKJT98.KQ.A", "9843.Q3..T5432",
                        "K9843.Q32..T5432", "AK52.2.654.", {{kEast, "C4"}, {kSouth, "C5"}, {kWest, "H2"}, {kNorth, "C6"}},
                        "HQ", 3, {kWest, "SK"}, WestRuffedWithTheTwo};
    CheckWestLead(r);
}

// Partner's two of spades won by West's ace from five, the dummy's K-10
// left over West's spades, a singleton diamond and trumps to ruff with: a
// high spade asking for diamonds, and diamonds noted as West's suit.
TEST(DefenderLeadEarlyTricks, SpadeAsksForTheSingletonAfterWinningPartnersTwo)
{
    const WestLeadRow r{"a high spade asking for diamonds", "KT.KQ4.32.AKQ52", "J3.2.T765.T9876", "Q.AJT986.AK4.J3",
                        "9876.753.QJ98.4", "A9876.753.QJ98.4", "A542...",
                        {{kEast, "S2"}, {kSouth, "S5"}, {kWest, "SA"}, {kNorth, "S4"}}, "S9"};
    CheckWestLead(r);
    EXPECT_EQ(OwnSuitSlot(), kDiamonds);
    EXPECT_EQ(AvoidSuit, 0);
}

// South opened a strong two; partner's queen lead was overtaken by East's
// king, the ace still out: a low club from K-x-x through the dummy's
// queen, the dummy's diamonds headed only by the king.
TEST(DefenderLeadEarlyTricks, KingUnderledAgainstStrongTwo)
{
    const NTDefencePos p{{"98.KJ65.Q84.KJ5", "65.842.K73.9876", "AJT7.AQT97.AJ.A", "3.3.T9652.QT432"},
                         "KQ42...",
                         {{kWest, "SQ"}, {kNorth, "S2"}, {kEast, "SK"}, {kSouth, "S4"}},
                         kEast,
                         2,
                         "4h"};
    const std::uint8_t kept = ConvCards.TwoStrongBidF;
    EXPECT_EQ(DefenderLeadOf(p, "K65.842.K73.9876", {0, ""},
                             [] {
                                 Auction.FirstBidNS = TCallRec{'2', 's', 'S'};
                                 ConvCards.TwoStrongBidF = 1;
                                 OvercallerNS = OvercallerEW = ' ';
                             }),
              "C3");
    ConvCards.TwoStrongBidF = kept;
}

// Trick 4: partner's low spade ruffed by South and over-ruffed by West:
// the clubs it asks for, West's lowest.
TEST(DefenderLeadEarlyTricks, PartnersPreferenceAfterOverruff)
{
    const WestLeadRow r{"the club six", "KQ975.KQ6.T.Q", "AJT862.3.Q.K9", ".AJT8..AJT753", ".974.876.8642",
                        ".9754.A8763.8642", "43.52.AKJ95432.", {{kEast, "S4"}, {kSouth, "H2"}, {kWest, "H5"}, {kNorth, "S3"}},
                        "C6", 4, {kWest, "CA"},
                        // West's five of trumps won the last trick.
                        [] { LeadCard = TCardRec{.Rank = 4, .Suit = kHearts, .Seat = kWest}; }};
    CheckWestLead(r);
}

namespace {

// South opened one club; with `reverse` the defenders play reverse signals.
void SouthOpenedOneClub() { Auction.FirstBidNS = TCallRec{'1', 'c', 'S'}; }
void SouthOpenedOneClubReverseSignals()
{
    SouthOpenedOneClub();
    ConvCards.EnemyRevSignF = 1;
}

} // namespace

// South opened one club and the dummy holds six to the K-Q-J, void in
// spades with low trumps; West over-took partner's diamond queen with the
// king: West's short clubs, noted as its own suit, the top card or with
// reverse signals the lowest.
TEST(DefenderLeadEarlyTricks, AttackOnDummysOpenedLongSuit)
{
    const std::uint8_t kept = ConvCards.EnemyRevSignF;
    const WestLeadRow rows[] = {
        {"the club eight", ".953.KQJ753.T9", "QJT4.876.T962.", "AK32.AKQJT.A.8", "98765.42.84.J7", "98765.42.84.KJ72",
         "...AKQ65432", {{kEast, "DQ"}, {kSouth, "D5"}, {kWest, "DK"}, {kNorth, "D6"}}, "C8", 3, {kWest, "D2"},
         SouthOpenedOneClub},
        {"reverse signals: the club four", ".953.KQJ753.T9", "QJT4.876.T962.", "AK32.AKQJT.A.8", "98765.42.84.J7",
         "98765.42.84.KJ72", "...AKQ65432", {{kEast, "DQ"}, {kSouth, "D5"}, {kWest, "DK"}, {kNorth, "D6"}}, "C4", 3,
         {kWest, "D2"}, SouthOpenedOneClubReverseSignals},
    };
    for (const WestLeadRow& r : rows) {
        ConvCards.EnemyRevSignF = 0;
        CheckWestLead(r);
        EXPECT_EQ(OwnSuitSlot(), kClubs) << r.Name;
    }
    ConvCards.EnemyRevSignF = kept;
}

// Four hearts after partner's weak jump overcall as a passed hand: West's
// king of spades held, the spade ace and the diamond ace make three tricks
// to cash: a high spade asking for diamonds, diamonds noted as West's suit
// and the spades kept as West's marked plan.
TEST(DefenderLeadEarlyTricks, SpadeAsksForTheAceSuitAfterPartnersWeakJump)
{
    const WestLeadRow r{"a high spade", "QJT.KQ65.AK5.K7", "2.82.QJT8643.65", ".AJT97.2.QJT932", "A8765.43.97.A84",
                        "AK8765.43.97.A84", "K943...", {{kWest, "SK"}, {kNorth, "S3"}, {kEast, "S4"}, {kSouth, "S9"}},
                        "S8", 2, {0, ""}, [] {
                            WeakJumpOvercaller = 'E';
                            PassedHandOf(kEast) = true;
                        }};
    CheckWestLead(r);
    EXPECT_EQ(OwnSuitSlot(), kDiamonds);
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
    EXPECT_TRUE(LeadPlan.DefMark);
    EXPECT_EQ(AvoidSuit, 0);
    WeakJumpOvercaller = ' ';
    PassedHandOf(kEast) = false;
}

// South opened a weak two; the dummy, strong and three-suited, holds six
// clubs to the A-K-Q-J and the master spade ace, and is void in the
// diamonds West won; West's trump ace and trumps as many as the dummy's: a
// trump, not the diamond the dummy would ruff.
TEST(DefenderLeadEarlyTricks, TrumpAgainstStrongDummyAfterWeakTwo)
{
    const WestLeadRow r{"a trump", "A76.953.AKQJ54.", "3.876.8763.T954", "KQJT54.KQJT.9.J", "982.A42.T.KQ876",
                        "982.A42.T.AKQ876", "..2.A32", {{kWest, "DA"}, {kNorth, "C2"}, {kEast, "D3"}, {kSouth, "D2"}},
                        "H2", 2, {0, ""}, [] {
                            Auction.FirstBidNS = TCallRec{'2', 's', 'S'};
                            WkTwoOpenedNS = true;
                        }};
    CheckWestLead(r);
    WkTwoOpenedNS = false;
}

namespace {

// Partner's last double of four hearts after the side competed to four
// spades, the pass mark set.
void PartnerDoubledAfterFourSpades()
{
    LastDoubler = 'E';
    CallFlags[3] = true;
    DealState.SecondBidEW = TCallRec{'4', 's', 'E'};
    AgreedStrainEW = 's';
}

void PartnerDoubledBelowAdvancedLevel()
{
    PartnerDoubledAfterFourSpades();
    Prefs.Advanced = 0;
}

} // namespace

// Partner doubled four hearts after the side's four spades; West, void in
// clubs, holds eight diamonds headed over the dummy's ten: their king.
TEST(DefenderLeadEarlyTricks, LongSuitCashedOverPartnersDouble)
{
    const WideChar doubler = LastDoubler, agreed = AgreedStrainEW;
    const bool mark = CallFlags[3];
    const TCallRec second = DealState.SecondBidEW;
    const WestLeadRow r{"the diamond king", "KQ.KQJ5.AK76.T5", "T98.2.T985432.J", "J7.AT9864.QJ.AQ", "54.73..K9876432",
                        "A54.73..K9876432", "A632...", {{kWest, "SA"}, {kNorth, "S2"}, {kEast, "S3"}, {kSouth, "S6"}},
                        "DK", 2, {0, ""}, PartnerDoubledAfterFourSpades};
    CheckWestLead(r);
    // Below the Advanced level the long suit is not cashed this way.
    EXPECT_NE(DefenderLeadOf({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, r.TrickNo, "4h"}, r.WestDealt,
                             r.Opening, PartnerDoubledBelowAdvancedLevel),
              "DK");
    Prefs.Advanced = 1;
    LastDoubler = doubler;
    AgreedStrainEW = agreed;
    CallFlags[3] = mark;
    DealState.SecondBidEW = second;
}
