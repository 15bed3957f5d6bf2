#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_fit_tests.h"
#include "play/second_hand/pending_following_rules.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; West has made the opening lead and the dummy (North)
// plays its first card.
void SetTrickOne(const char* call, const char* north, const char* south, const char* lead)
{
    // The deal's reset of the play memory comes before the start of play.
    ClearPlayRuleMemory();
    SetTable({call, 3, {north, "", south, ""}, "", {{4, lead}}, 1});
    OpeningLd = TOpeningLdRec{};
    ShortWeakSuit = 0;
    SavedSeat = kNorth;
    CurSuit = CurrentTrick[1].Suit;
    FindLowestWinningCd(false);
    CurSuit = CurrentTrick[1].Suit;
}

} // namespace

TEST(DummyTrickOne, ChoosesTheDummysCardFromTheTwoHoldings)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;  // the dummy
        const char* South;  // the declarer
        const char* Lead;
        const char* Want;
    } cases[] = {
        {"Q-J-10 opposite K-x-x plays the ten", "3t", "QJT.5432.432.32", "K32.AK6.AK5.A654", "S2", "ST"},
        {"Q-10-9 opposite K-x-x plays the nine", "3t", "QT9.5432.432.32", "K32.AK6.AK5.A654", "S2", "S9"},
        {"A-J doubleton under a six plays the jack", "3t", "AJ.65432.432.432", "K43.AK7.AK5.A765", "S6", "SJ"},
        // In a suit contract the Rule of Eleven leaves the card to the
        // holding: seven cards together with the nine above the card led.
        {"J-9-8 opposite A-K-10 plays the nine", "4h", "J98.Q432.5432.32", "AKT4.AKJ5.A6.654", "S5", "S9"},
    };
    for (const Case& c : cases) {
        SetTrickOne(c.Call, c.North, c.South, c.Lead);
        bool done = false;
        DummyTrickOneRules(done);
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
    }
}

// The rules that plan the side's later leads from the dummy's long suit:
// the card and the plan both come from the rule.
TEST(DummyTrickOne, PlansTheDummysLongSuit)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;  // the dummy
        const char* South;  // the declarer
        const char* Lead;
        const char* Want;
        i32 PlanSeat;  // the seat to lead the long suit
        i32 Keep;      // the suit kept for later, 0 when none
    } cases[] = {
        {"K-x opposite A-x-x ducks to keep the long clubs' entry", "4h", "K2.543.Q98765.42", "A43.AKQT9.A2.753",
         "S5", "S2", kSouth, kClubs},
        {"K-J-x opposite A-x-x in a six-card fit plays the third card and plans the long clubs", "3t",
         "KJ5.932.JT987.32", "A72.AK54.AK.Q654", "S4", "S5", kNorth, 0},
    };
    for (const Case& c : cases) {
        SetTrickOne(c.Call, c.North, c.South, c.Lead);
        bool done = false;
        DummyTrickOneRules(done);
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSuit, kClubs) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSeat, c.PlanSeat) << c.Name;
        EXPECT_EQ(KeepSuit, c.Keep) << c.Name;
    }
}

TEST(DummyTrickOne, QueenJackOverSmallCardNotesTheSuit)
{
    SetTrickOne("3t", "QJ4.5432.432.32", "K32.AK6.AK5.A654", "S2");
    bool done = false;
    DummyTrickOneRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "SJ");
    EXPECT_EQ(SuitMemo, kSpades);
}

TEST(DummyTrickOne, BelowAdvancedOnlyTheFirstRulesChoose)
{
    SetTrickOne("3t", "QJT.5432.432.32", "K32.AK6.AK5.A654", "S2");
    Prefs.Advanced = 0;
    bool done = false;
    DummyTrickOneRules(done);
    EXPECT_FALSE(done);
}

TEST(DummyTrickOne, KingUnblocksOverDeclarersAceWithLongTrumps)
{
    struct Case {
        const char* Name;
        const char* North;
        bool Unblocks;
    } cases[] = {
        {"the king goes under the ace", "432.K2.5432.5432", true},
        {"a queen stays: the card is left open", "432.Q2.5432.5432", false},
    };
    for (const Case& c : cases) {
        SetTrickOne("4s", c.North, "AKQJ98.A3.AKQ32.", "HJ");
        Prefs.Advanced = 0;
        SideTrumpLen = 9;
        ShortWeakSuit = kDiamonds;
        bool done = false;
        DummyTrickOneRules(done);
        EXPECT_EQ(done, c.Unblocks) << c.Name;
        EXPECT_EQ(CurSuit, kHearts) << c.Name;
        if (c.Unblocks) {
            EXPECT_EQ(CursorCardText(), "HK") << c.Name;
        }
    }
}

TEST(DummyTrickOne, SidePairFindersAndFitTests)
{
    SetTrickOne("3t", "AT9762.32.KQ4.J5", "K3.A54.A9876.Q32", "D2");
    EXPECT_EQ(DummyDoubletonSuit(), kHearts);
    EXPECT_FALSE(HoldsNoAce());
    ChosenSuit = 0;
    EXPECT_TRUE(FindEightCardFitTenSecond());
    EXPECT_EQ(ChosenSuit, kSpades);

    struct Case {
        const char* Name;
        const char* South;
        bool Source;
    } cases[] = {
        {"the queen third opposite a singleton", "2.AKJ4.AK54.A654", true},
        {"opposite J-x the short led suit is missing", "J2.AKJ.AK54.A654", false},
    };
    for (const Case& c : cases) {
        SetTrickOne("3t", "AKQ5432.32.32.32", c.South, "D2");
        EXPECT_EQ(HasLongSuitSource(), c.Source) << c.Name;
    }
}
