// The small tests and finders of the defender's lead routine, on fixed
// positions at trick 2 of four hearts by South (North the dummy): West won
// trick 1 with the king of spades and is on lead.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "play/defence_leads/defender_routine_tests.h"
#include "play/predicates/predicates.h"
#include "tests/support/nt_defence_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

const Trick kKingLead = {{4, "SK"}, {1, "S4"}, {2, "S9"}, {3, "S6"}};

void WestOnLead(const char* north, const char* west, const Trick& last = kKingLead)
{
    SetNTDefence({{north, "JT2.43.JT7.J985", "A.AKQ986.62.AQ3", west}, "K964...", last, kWest, 2, "4h"});
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    CurSuit = kSpades;
}

} // namespace

TEST(DefenderRoutineTests, LowestCardOverDummyTop)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* West;
        i32 Suit;
        bool Want;
        i32 WantSlot;
    } cases[] = {
        {"the jack over the dummy's ten", "85.T7.AKQ95.K72", "Q73.J52.843.T64", kHearts, true, 1},
        {"nothing over the dummy's ten", "85.T7.AKQ95.K72", "Q73.952.843.T64", kHearts, false, 0},
        {"the dummy void: the lowest card", "85.T7.AKQ95.", "Q73.J52.843.T64", kDiamonds, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WestOnLead(c.North, c.West);
        ChosenSuit = c.Suit;
        EXPECT_EQ(LowestCardOverDummyTop(), c.Want);
        EXPECT_EQ(ChosenCardIdx, c.WantSlot);
    }
}

// Spades are CurSuit, hearts trumps and clubs the dummy's long suit.
TEST(DefenderRoutineTests, DummyTopControls)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 CurSuitNow;
        i32 WantLacksAK;     // the suit found, 0 none
        bool WantFourControls;
    } cases[] = {
        {"king-high diamonds lack the ace-king", "85.T7.AKQ95.K72", kSpades, kDiamonds, false},
        {"ace-king of diamonds: no suit", "85.T7.AKQ95.AK2", kSpades, 0, true},
        {"CurSuit diamonds: spades lack them", "85.T7.AKQ95.AK2", kDiamonds, kSpades, true},
        {"ace of spades, ace-king of clubs, ace of diamonds: four", "A5.T7.AKQ95.A72", kSpades, kDiamonds, true},
        {"two ace-kings and an ace: five", "AK.T7.AKQ95.A72", kSpades, kDiamonds, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WestOnLead(c.North, "Q73.J52.843.T64");
        CurSuit = c.CurSuitNow;
        EXPECT_EQ(FindSuitDummyLacksAK(), c.WantLacksAK != 0);
        EXPECT_EQ(ChosenSuit, c.WantLacksAK);
        EXPECT_EQ(CurSuit, c.CurSuitNow);
        EXPECT_EQ(DummyHoldsFourTopControls(), c.WantFourControls);
    }
}

TEST(DefenderRoutineTests, PartnerMiddleDiscardSuit)
{
    struct Case {
        const char* Name;
        const char* PartnerCard;
        bool Want;
        i32 WantChosen;
    } cases[] = {
        {"partner's eight of clubs asks for clubs", "C8", true, kClubs},
        {"partner's three of clubs asks for nothing", "C3", false, kDiamonds},
        {"partner followed to spades", "S9", false, kDiamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WestOnLead("85.T7.AKQ95.K72", "Q73.J52.843.T64", {{4, "SK"}, {1, "S4"}, {2, c.PartnerCard}, {3, "S6"}});
        ChosenSuit = kDiamonds;
        EXPECT_EQ(PartnerMiddleDiscardSuit(), c.Want);
        EXPECT_EQ(ChosenSuit, c.WantChosen);
    }
}

TEST(DefenderRoutineTests, LongMasterSuitDummySingleton)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* West;
        bool Want;
    } cases[] = {
        {"the ace-fifth of clubs over the dummy's five", "85.T7.5.KQJ72", "Q73.J52.AT843.T", true},
        {"the dummy's singleton nine", "85.T7.9.KQJ72", "Q73.J52.AT843.T", false},
        {"the second card the jack", "85.T7.5.KQT72", "Q73.J52.AJ843.T", false},
        {"four clubs only", "85.T7.5.KQJ72", "Q73.J52.AT84.T6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WestOnLead(c.North, c.West);
        EXPECT_EQ(LongMasterSuitDummySingleton(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kClubs : 0);
        EXPECT_EQ(CurSuit, kSpades);
    }
}
