// The declaring side's notrump suit finders: South declares three notrump
// and is on lead, North the dummy; spades decide each row, the other suits
// are small cards that qualify for nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void SpadesDeal(const char* south, const char* north, const char* played = "")
{
    const std::string s = std::string(south) + ".432.432.32";
    const std::string n = std::string(north) + ".765.765.54";
    SouthLeadsAsDeclarer("3t", s.c_str(), n.c_str(), played, 2);
}

} // namespace

TEST(NTDeclarerSuitFinders, SpadeFinders)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool (*Finder)();
        bool Want;
    } cases[] = {
        {"ace doubleton opposite K-J four, the queen out", "A7", "KJ32", "", FindAceDoubletonOppLongJack, true},
        {"the queen with partner", "A7", "QJ32", "", FindAceDoubletonOppLongJack, false},
        {"the second card the ten", "AT", "KJ32", "", FindAceDoubletonOppLongJack, false},
        {"partner's A-K doubleton under the queen", "Q32", "AK", "", FindPartnerHonourDoubletonSuit, true},
        {"partner's second below the queen", "Q32", "AJ", "", FindPartnerHonourDoubletonSuit, false},
        {"a card played", "Q32", "AK", "5...", FindPartnerHonourDoubletonSuit, false},
        {"ace doubleton opposite K-J-T", "A3", "KJT2", "", FindTopDoubletonOppTenThirdSuit, true},
        {"three of the ace, king and queen dealt", "A3", "KQT2", "", FindTopDoubletonOppTenThirdSuit, false},
        {"nine-eight to four opposite A-J five", "9875", "AJ432", "", FindPartnerAJLongOppNineEight, true},
        {"the fourth card not the five", "9876", "AJ432", "", FindPartnerAJLongOppNineEight, false},
        {"A-K-T-x opposite the jack doubleton", "AKT2", "J3", "", FindAKFourOppPartnerJack, true},
        {"the third card the jack", "AKJ2", "93", "", FindAKFourOppPartnerJack, false},
        {"partner's jack third", "AKT2", "J43", "", FindAKFourOppPartnerJack, false},
        {"J-9-x opposite K-T-x", "J92", "KT3", "", FindJackThirdOppKingThird, true},
        {"partner four cards", "J92", "KT43", "", FindJackThirdOppKingThird, false},
        {"K-9-x opposite J-T-x, ace and queen out", "K93", "JT4", "", FindKJTNineThreeThreeSuit, true},
        {"the queen with the side", "K93", "QT4", "", FindKJTNineThreeThreeSuit, false},
        {"the lengths differ", "K93", "JT42", "", FindKJTNineThreeThreeSuit, false},
        {"nine-eight doubleton opposite A-K-J-x", "98", "AKJ2", "", FindAKJxOppNineEight, true},
        {"partner five cards", "98", "AKJ32", "", FindAKJxOppNineEight, false},
        {"king doubleton opposite J-9-8 five", "KT", "J9832", "", FindKingDoubletonOppLongSuit, true},
        {"the second card below the eight", "K6", "J9832", "", FindKingDoubletonOppLongSuit, false},
        {"partner's suit headed by the queen", "KT", "Q9832", "", FindKingDoubletonOppLongSuit, false},
        {"small four opposite A-J-9-x", "7654", "AJ92", "", FindPartnerAJNineSuit, true},
        {"own top above partner's third", "T654", "AJ92", "", FindPartnerAJNineSuit, false},
        {"K-J-9-x opposite A-9", "KJ93", "A9", "", FindLongHonourSuitOppDoubleton, true},
        {"partner's A-Q", "KJ93", "AQ", "", FindLongHonourSuitOppDoubleton, false},
        {"K-x-x-x opposite J-9-8, A, Q and T out", "K432", "J98", "", FindKingOppJackEightSuit, true},
        {"the ten with partner", "K432", "JT8", "", FindKingOppJackEightSuit, false},
        {"K-x-x-x opposite J-x-x, Q and T out", "K432", "J65", "", FindKingOppJackSevenSuit, true},
        {"not untouched", "K432", "J65", "A...", FindKingOppJackSevenSuit, false},
        {"partner runs the suit: none out", "432", "AKQ", "JT98765...", LeadTowardPartnerRunningSuit, true},
        {"one out under partner's master", "432", "AKQ", "JT9876...", LeadTowardPartnerRunningSuit, true},
        {"one out over partner's top", "432", "KQJ", "T98765...", LeadTowardPartnerRunningSuit, false},
        {"partner longer", "32", "AKQ", "JT98765...", LeadTowardPartnerRunningSuit, false},
        {"the lost master: Q-J left, four gone, the king out", "QJ", "9", "AT54...", SuitLostMasterShortHonours, true},
        {"three gone", "QJ", "9", "AT5...", SuitLostMasterShortHonours, false},
        {"partner holds two", "QJ", "98", "AT54...", SuitLostMasterShortHonours, false},
        {"the king gone too: our queen the master", "QJ", "9", "AK54...", SuitLostMasterShortHonours, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesDeal(c.South, c.North, c.Played);
        ChosenSuit = kDiamonds;
        CurSuit = kClubs;
        PlanSuits[0] = 0;
        PlanActiveF = false;
        EXPECT_EQ(c.Finder(), c.Want);
        const bool isTest = c.Finder == SuitLostMasterShortHonours;
        EXPECT_EQ(ChosenSuit, c.Want && !isTest ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
        if (c.Finder == FindAKJxOppNineEight) {
            EXPECT_EQ(PlanSuits[0], c.Want ? kSpades : 0);
            EXPECT_EQ(PlanActiveF, c.Want);
        }
    }
}

TEST(NTDeclarerSuitFinders, PartnerAJNineTakesTheLastSuit)
{
    SouthLeadsAsDeclarer("3t", "7654.7654.2.32", "AJ92.AJ82.54.54");
    ChosenSuit = 0;
    EXPECT_TRUE(FindPartnerAJNineSuit());
    EXPECT_EQ(ChosenSuit, kHearts);
}

TEST(NTDeclarerSuitFinders, PartnerJackDoubletonReadsTheSuitAtTheCall)
{
    struct Case {
        const char* Name;
        i32 CalledSuit;
        const char* South;
        bool Want;
    } cases[] = {
        {"the ace gone in the suit at the call", kHearts, "32", true},
        {"nothing gone in the suit at the call", kClubs, "32", false},
        {"the side holds five", kHearts, "432", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string south = std::string(c.South) + ".432.432.32";
        SouthLeadsAsDeclarer("3t", south.c_str(), "KJ.765.765.7654", ".A..", 2);
        ChosenSuit = 0;
        CurSuit = c.CalledSuit;
        EXPECT_EQ(FindPartnerJackDoubletonSuit(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : 0);
        EXPECT_EQ(CurSuit, c.CalledSuit);
    }
}

TEST(NTDeclarerSuitFinders, SuitTests)
{
    // Two suits held: the spade master here, the club master with partner.
    SouthLeadsAsDeclarer("3t", "AK.432..", ".765.A5.7654");
    ChosenSuit = kDiamonds;
    CurSuit = kClubs;
    EXPECT_TRUE(TwoSuitsMasterAndPartnerEntry());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(CurSuit, kClubs);
    SouthLeadsAsDeclarer("3t", "AK.432..", ".765.Q5.7654");
    EXPECT_FALSE(TwoSuitsMasterAndPartnerEntry());
    SouthLeadsAsDeclarer("3t", "AK.432.2.", ".765.A5.7654");
    EXPECT_FALSE(TwoSuitsMasterAndPartnerEntry()) << "three suits held";

    SpadesDeal("K2", "AQ3");
    EXPECT_TRUE(OtherSuitPartnerQueenSecond(kHearts));
    EXPECT_FALSE(OtherSuitPartnerQueenSecond(kSpades));
    SpadesDeal("K2", "Q3");
    EXPECT_FALSE(OtherSuitPartnerQueenSecond(kHearts)) << "no third card";
}

TEST(NTDeclarerSuitFinders, SevenCardSuitWithJack)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Excluded;
        i32 Want;
    } cases[] = {
        {"A-J-x opposite K-x-x-x", "AJ3", "K432", 0, kSpades},
        {"ChosenSuit passed over", "AJ3", "K432", kSpades, 0},
        {"three of the top honours dealt", "AQ3", "K432", 0, 0},
        {"the jack out", "A53", "K432", 0, 0},
        {"eight together", "AJ3", "K5432", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesDeal(c.South, c.North);
        ChosenSuit = c.Excluded;
        CurSuit = kClubs;
        EXPECT_EQ(FindSevenCardSuitWithJack(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Excluded);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(NTDeclarerSuitFinders, FirstSolidMidFitSuitTriesDiamondsBeforeClubs)
{
    FourHonourSuits = {};
    EXPECT_EQ(FirstSolidMidFitSuit(), 0);
    FourHonourSuits[kClubs] = true;
    FourHonourSuits[kDiamonds] = true;
    EXPECT_EQ(FirstSolidMidFitSuit(), kDiamonds);
    FourHonourSuits[kHearts] = true;
    EXPECT_EQ(FirstSolidMidFitSuit(), kHearts);
    FourHonourSuits = {};
}

TEST(NTDeclarerSuitFinders, PartnerEntryFinders)
{
    // Partner's A-x-x of hearts over our K-Q-9-8, the jack out.
    SouthLeadsAsDeclarer("3t", "2.KQ98.432.32", "765.A43.765.54");
    ChosenSuit = kDiamonds;
    CurSuit = kClubs;
    EXPECT_TRUE(FindPartnerQueenEntrySuit());
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(CurSuit, kClubs);
    SouthLeadsAsDeclarer("3t", "2.KQ98.432.32", "765.AJ3.765.54");
    ChosenSuit = kDiamonds;
    EXPECT_FALSE(FindPartnerQueenEntrySuit()) << "the jack with partner";
    EXPECT_EQ(ChosenSuit, kDiamonds);

    // Void in spades where partner's ace stands, partner's heart ace beside.
    SouthLeadsAsDeclarer("3t", ".5432.5432.432", "A32.A76.765.65");
    ChosenSuit = kDiamonds;
    CurSuit = kClubs;
    EXPECT_TRUE(PartnerWinnerWhereVoidWithEntry());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(CurSuit, kClubs);
    SouthLeadsAsDeclarer("3t", ".5432.5432.432", "K32.K76.765.65");
    EXPECT_FALSE(PartnerWinnerWhereVoidWithEntry()) << "partner's king no winner";
}
