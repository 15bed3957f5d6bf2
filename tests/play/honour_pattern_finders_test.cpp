// Finders by the side's honour pattern: South is on lead as declarer, North
// the dummy; spades decide each row, the other suits are small cards that
// qualify for nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/partner_run_suit.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void SpadesDeal(const char* south, const char* north, const char* played = "", const char* contract = "3t")
{
    const std::string s = std::string(south) + ".432.432.32";
    const std::string n = std::string(north) + ".765.765.54";
    SouthLeadsAsDeclarer(contract, s.c_str(), n.c_str(), played, 2);
}

bool OwnAKFiveWithSeven() { return FindOwnAKFiveSuit(7); }
bool OwnAKFiveWithEight() { return FindOwnAKFiveSuit(8); }

} // namespace

TEST(HonourPatternFinders, SpadeFinders)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool (*Finder)();
        bool Want;
    } cases[] = {
        {"A-K-Q-x opposite a singleton", "AKQ2", "5", "", FindAKQSuitShortFit, true},
        {"one card gone", "AKQ2", "5", "J", FindAKQSuitShortFit, true},
        {"two cards gone", "AKQ2", "5", "JT", FindAKQSuitShortFit, false},
        {"six together", "AKQ2", "53", "", FindAKQSuitShortFit, false},
        {"K-8-x opposite the nine, the ace gone", "K82", "9", "A", FindKingNineEightSuit, true},
        {"K-9-x opposite the eight, the ace gone", "K92", "8", "A", FindKingNineEightSuit, true},
        {"the ace not gone", "K82", "9", "", FindKingNineEightSuit, false},
        {"only two cards", "K8", "9", "A", FindKingNineEightSuit, false},
        {"K-J opposite Q-x-x", "KJ", "Q32", "", FindKingDoubletonOverPartnerHonour, true},
        {"partner four cards", "KJ", "Q432", "", FindKingDoubletonOverPartnerHonour, false},
        {"K-9 doubleton", "K9", "Q32", "", FindKingDoubletonOverPartnerHonour, false},
        {"K-Q with the ace gone", "KQ2", "3", "A", FindKQSuitAcePlayed, true},
        {"the ace not gone", "KQ2", "3", "", FindKQSuitAcePlayed, false},
        {"A-J opposite Q-x-x, the king out", "AJ", "Q32", "", FindQJSplitKingOut, true},
        {"A-Q opposite the jack", "AQ", "J32", "", FindQJSplitKingOut, true},
        {"six together", "AJ", "Q432", "", FindQJSplitKingOut, false},
        {"the king with the side", "QJ", "K32", "", FindQJSplitKingOut, false},
        {"Q-T-x under partner's ace, the king out", "QT2", "A43", "", FindAceOverKingSuit, true},
        {"the second card the nine", "Q92", "A43", "", FindAceOverKingSuit, false},
        {"x-x-x opposite K-J-9-x, ace and queen out", "432", "KJ92", "", FindPartnerKJSuitAQOut, true},
        {"six together", "432", "KJ9", "", FindPartnerKJSuitAQOut, false},
        {"the queen with the side", "Q32", "KJ92", "", FindPartnerKJSuitAQOut, false},
        {"one card out", "A2", "KQ", "JT987654", FindSuitOneCardOut, true},
        {"two cards out", "A2", "KQ", "JT98765", FindSuitOneCardOut, false},
        {"A-K-T-x-x opposite J-x, seven together", "AKT32", "J5", "", OwnAKFiveWithSeven, true},
        {"eight needed", "AKT32", "J5", "", OwnAKFiveWithEight, false},
        {"the third card the queen", "AKQ32", "J5", "", OwnAKFiveWithSeven, false},
        {"partner's second card the jack", "AKT32", "QJ", "", OwnAKFiveWithSeven, false},
        {"singleton ace, partner's K-Q-x stands", "A", "KQ3", "", FindSingletonAcePartnerWinner, true},
        {"partner's Q-x-x does not", "A", "Q32", "", FindSingletonAcePartnerWinner, false},
        {"partner A-Q-x opposite small cards, the king out", "9432", "AQ3", "", PartnerAQxSuitKingOut, true},
        {"our top card the ten", "T432", "AQ3", "", PartnerAQxSuitKingOut, false},
        {"partner's third card the ten", "9432", "AQT", "", PartnerAQxSuitKingOut, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesDeal(c.South, c.North, c.Played);
        ChosenSuit = kDiamonds;
        CurSuit = kClubs;
        EXPECT_EQ(c.Finder(), c.Want);
        const bool setsChosen = c.Finder != PartnerAQxSuitKingOut;
        EXPECT_EQ(ChosenSuit, c.Want && setsChosen ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(HonourPatternFinders, CurSuitTests)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool (*Test)();
        bool Want;
    } cases[] = {
        {"our K-x opposite small cards", "K5.432.432.32", "932.765.765.54", SideKingDoubletonUnsupported, true},
        {"the ten opposite", "K5.432.432.32", "T32.765.765.54", SideKingDoubletonUnsupported, false},
        {"partner's K-x over our small cards", "932.432.432.32", "K5.765.765.54", SideKingDoubletonUnsupported, true},
        {"K-Q is no bare king", "KQ.432.432.32", "932.765.765.54", SideKingDoubletonUnsupported, false},
        {"short honours, nothing else to cash", "J32.432.432.32", "KQ.765.765.54", ShortHonourSuitNotCashable, true},
        {"the heart ace to cash", "J32.A32.432.32", "KQ.765.765.54", ShortHonourSuitNotCashable, false},
        {"partner three cards", "J32.432.432.32", "KQ5.765.765.54", ShortHonourSuitNotCashable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North);
        ChosenSuit = kDiamonds;
        CurSuit = kSpades;
        EXPECT_EQ(c.Test(), c.Want);
        EXPECT_EQ(ChosenSuit, kDiamonds);
        EXPECT_EQ(CurSuit, kSpades);
    }
}

TEST(HonourPatternFinders, TrumpSuitPassedOver)
{
    SpadesDeal("AKQ2", "5", "", "4s");
    EXPECT_FALSE(FindAKQSuitShortFit());
    SpadesDeal("AK", "432", "", "4s");
    EXPECT_EQ(AKDoubletonShortFitSuit(), 0);
    SpadesDeal("AK", "432");
    ChosenSuit = kDiamonds;
    EXPECT_EQ(AKDoubletonShortFitSuit(), kSpades);
    EXPECT_EQ(ChosenSuit, kDiamonds);
    SpadesDeal("AK", "65432");
    EXPECT_EQ(AKDoubletonShortFitSuit(), 0) << "seven together";
}

TEST(HonourPatternFinders, PartnerOtherSingleton)
{
    SouthLeadsAsDeclarer("3t", "432.432.432.32", "5.7.765432.5432");
    EXPECT_EQ(PartnerOtherSingleton(), kSpades);
    EXPECT_EQ(ChosenSuit, kHearts);
    SouthLeadsAsDeclarer("3t", "432.432.432.32", "5.76.76543.5432");
    EXPECT_EQ(PartnerOtherSingleton(), 0) << "one singleton only";
}

TEST(HonourPatternFinders, SuitToSetUp)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"K-J-x under the ace", "KJ2", "543", true},
        {"partner's Q-J-x", "432", "QJ5", true},
        {"both tops the jack or higher, partner two cards", "Q2", "J3", true},
        {"partner a singleton honour", "Q2", "J", false},
        {"the master with the side", "AJ2", "543", false},
        {"no honours", "T92", "543", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesDeal(c.South, c.North);
        ChosenSuit = kDiamonds;
        CurSuit = kClubs;
        EXPECT_EQ(FindSuitToSetUp(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
    }
}
