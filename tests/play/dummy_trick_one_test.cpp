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
    SetTable({call, 3, {north, "", south, ""}, "", {{4, lead}}, 1});
    ClearPlayRuleMemory();
    SetCombinedLengths(CurSeat);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    ShortWeakSuit = 0;
    SideTrumpLen = 0;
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
        {"J-9-8 opposite A-K-10 plays the nine", "3t", "J98.5432.432.32", "AKT4.AK6.AK5.A4", "S5", "S9"},
    };
    for (const Case& c : cases) {
        SetTrickOne(c.Call, c.North, c.South, c.Lead);
        bool done = false;
        DummyTrickOneRules(done);
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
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
