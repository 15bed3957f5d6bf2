// The declarer's third hand after dummy's lead, its later groups: following
// under dummy's winner, the ruffs toward a plan suit and the choice of the
// ruffing trump; and the small tests those rules ask.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_section_tests.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/partner_kqx_suit.h"
#include "play/third_fourth/third_fourth.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct DeclCase {
    const char* Name;
    Table T;
    std::function<void()> Memory;  // plan memory set after the table
    const char* Want;              // "-" when the chain leaves the card undecided
};

void RunCases(const std::vector<DeclCase>& cases)
{
    for (const DeclCase& c : cases) {
        SetTable(c.T);
        ClearPlayRuleMemory();
        PlanSuits = {};
        PlanActiveF = false;
        if (c.Memory) c.Memory();
        CurSuit = CurrentTrick[1].Suit;  // as the dispatch leaves it
        FindLowestWinningCd(false);
        bool done = false;
        DeclThirdHandRules(done);
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
        } else {
            EXPECT_TRUE(done) << c.Name;
            EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        }
    }
}

// Hearts are the side's plan suit, to be ruffed in the declarer's hand.
void HeartPlanActive()
{
    PlanSuits[0] = kHearts;
    PlanActiveF = true;
}

} // namespace

TEST(DeclThirdHandRules, UnderDummysWinnerAndRuffs)
{
    // Dummy (North) leads the queen of hearts with the ace and king gone;
    // East follows low.
    const Trick queenLed{{1, "HQ"}, {2, "H2"}};
    // Dummy leads a low heart and East wins with the king so far.
    const Trick eastKing{{1, "H4"}, {2, "HK"}};
    RunCases({
        {"notrump: the lowest card under dummy's standing queen",
         {"3t", 3, {"K32.J6.KQ3.5432", "QJ9.T97.J94.KJT", "A54.853.A85.AQ76", "T876.4.T762.98"}, ".AK", queenLed, 3},
         nullptr, "H3"},
        {"void in the plan suit, one trump out: the top trump",
         {"4s", 3, {"K32.J76.KQ3.543", "9.T9.J94.KJT", "AT654..A85.AQ76", ".AQ853.T762.98"}, "QJ87", eastKing, 3},
         HeartPlanActive, "SA"},
        // With one trump out that South's trumps draw, the rule for the
        // cheapest card hands over to the low card of the suit led, which
        // South has not got: the dispatch's later steps choose.
        {"void, one trump out and drawn by the masters: left to the dispatch",
         {"4s", 3, {"K32.J76.KQ3.543", "9.T9.J94.KJT", "AT654..A85.AQ76", ".AQ853.T762.98"}, "QJ87", eastKing, 3},
         nullptr, "-"},
        {"void without a plan, the trumps still out: the lowest trump over East's king",
         {"4s", 3, {"K32.J76.KQ3.543", "QJ9.T9.J94.KJT", "AT654..A85.AQ76", "87.AQ853.T762.98"}, "", eastKing, 3},
         nullptr, "S4"},
        {"void in both the suit led and trumps: left to the later rules",
         {"4s", 3, {"K32.J76.KQ3.543", "QJ9.T9.J94.KJT", "..A8543.AQ7652", "AT87654.AQ853.."}, "", eastKing, 3},
         nullptr, "-"},
    });
}

TEST(DeclThirdHandServices, DrawingTheLastTrumps)
{
    // Spades are trumps; South (to play) holds the ace-king-queen.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        // Three trumps out (five played, five held): dummy's low trumps do
        // not help South's three top ones.
        {"three out, dummy's trumps low", "AKQ.A2.A2.A2", "32..K432.K", "98765", false},
        // Two out: the ace-king and dummy's queen draw them.
        {"two out, two top winners and dummy's queen", "AK2.A2.A2.A2", "Q3..K432.K", "T98765", true},
        // One out, South's top two enough.
        {"one out", "AK2.A2.A2.A2", "Q3..K432.", "JT98765", true},
        {"without the master", "KQ2.A2.A2.A2", "J3..K432.", "T98765", false},
    };
    for (const Case& c : cases) {
        SetTable({"4s", 3, {c.North, "..QJ.QJ", c.South, "..T9.T9"}, c.Played, {{1, "C3"}}, 3});
        CurSuit = kClubs;
        EXPECT_EQ(CanDrawLastTrumps(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(DeclThirdHandServices, SuitFindersForRuffsAndDiscards)
{
    // Four spades by South; dummy (North) holds the king-queen of hearts.
    SetTable({"4s", 3, {"32.KQ4.J.T9876", "Q4.JT98.Q98.KQ5", "AKJT.A53.AK7.432", "98765.762.T6543."}, "",
              {{1, "D2"}}, 3});
    ChosenSuit = 0;
    EXPECT_TRUE(FindPartnerKQxSuit());
    EXPECT_EQ(ChosenSuit, kHearts);

    // South holds the master of hearts in a six-card fit with the king out;
    // diamonds are led, clubs hold no master.
    SetTable({"4s", 3, {"32.Q74.J.T9876", "Q4.KJT98.Q98.KQ5", "AKJT.A53.AK7.432", "98765.62.T6543."}, "",
              {{1, "D2"}}, 3});
    CurSuit = kDiamonds;
    ChosenSuit = 0;
    EXPECT_FALSE(FindPartnerKQxSuit());
    ChosenSuit = 0;
    EXPECT_TRUE(FindFreshMasterShortFitSuit());
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(CurSuit, kDiamonds);
    // The suit in ChosenSuit on entry is passed over.
    EXPECT_FALSE(FindFreshMasterShortFitSuit());
    // Once a heart has been played the suit is no longer fresh.
    SetTable({"4s", 3, {"32.Q7.J.T9876", "Q4.KJT9.Q98.KQ5", "AKJT.A53.AK7.432", "98765.62.T6543."}, ".84",
              {{1, "D2"}}, 3});
    ChosenSuit = 0;
    EXPECT_FALSE(FindFreshMasterShortFitSuit());
}
