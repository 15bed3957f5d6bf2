// The side's strong and long suits: blocked honours, master cards by suit,
// dummy's shape, the long-suit cashing order and the suit to develop. South
// declares four spades and is on lead, North is the dummy.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/suit_lead_services.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void MarkLong(i32 suit) { LongSuitMarksNS.Suits[suit].Marked = true; }

} // namespace

TEST(StrongSuitPlays, SuitTestsOfTheSide)
{
    struct Case {
        const char* Name;
        bool (*Test)();
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        {"hearts strong, South's A-K doubleton blocks it", StrongSuitShortHonours, "AKQ32.AK.5432.54",
         "JT54.QJT987.A6.3", "", true},
        {"hearts strong, A-K-x and Q-J-10-9-8 flow", StrongSuitShortHonours, "AKQ32.AK3.432.54", "JT54.QJT98.A6.32",
         "", false},
        {"masters in spades, hearts, clubs: three", SideMastersInThreeSuits, "AKQ32.AK3.432.54", "JT54.QJT98.A6.32",
         "", true},
        {"the diamond ace too: not three", SideMastersInThreeSuits, "AKQ32.AK3.432.54", "JT54.QJT98.A6.A2", "",
         false},
        {"masters in all four suits", SideMastersInAllSuits, "AKQ32.AK3.432.54", "JT54.QJT98.A6.A2", "", true},
        {"three masters in a suit contract: not all", SideMastersInAllSuits, "AKQ32.AK3.432.54", "JT54.QJT98.A6.32",
         "", false},
        {"dummy's one five-card suit", DummyTwoLongSuits, "AKQ32.AK3.432.54", "JT54.QJT98.A6.32", "", false},
        {"dummy's two five-card suits", DummyTwoLongSuits, "AKQ32.AK3.432.54", "JT987.QJT98.A6.3", "", true},
        {"hearts and clubs dealt A-K without the queen, six cards, unequal", FindTwoSixCardFits,
         "AKQJ2.AK32.AK.54", "T987.54.5432.A32", "", true},
        {"the heart queen dealt too: one fit only", FindTwoSixCardFits, "AKQJ2.AK32.AK.54", "T987.Q5.543.A32", "",
         false},
        {"three clubs gone: one fit only", FindTwoSixCardFits, "AKQJ2.AK32.AK.54", "T987.54.5432.A32", "..QJT",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, c.North, c.Played, 2);
        StrongSideSuit = kDiamonds;
        PlanSuits[0] = 0;
        PlanHoldF = true;
        CurSuit = kClubs;
        EXPECT_EQ(c.Test(), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
        if (c.Test == StrongSuitShortHonours) {
            EXPECT_EQ(StrongSideSuit, c.Want ? kHearts : kDiamonds);
        }
        if (c.Test == FindTwoSixCardFits) {
            EXPECT_EQ(PlanSuits[0], c.Want ? kHearts : 0);
            EXPECT_EQ(PlanHoldF, !c.Want);
        }
    }
}

TEST(StrongSuitPlays, ChosenSuitFitUnderEightOrFresh)
{
    struct Case {
        const char* Played;
        i32 Chosen;
        bool Want;
    } cases[] = {
        {".765", kHearts, true},     // eight hearts, three gone
        {".7654", kHearts, false},   // eight hearts, four gone
        {"..QJT98", kClubs, true},   // five clubs held: under eight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Played);
        LastResortPosition("AKQ32.AK3.432.54", "JT54.QJT98.A6.32", c.Played, 2);
        ChosenSuit = c.Chosen;
        EXPECT_EQ(ChosenSuitFitUnder8OrFresh(), c.Want);
    }
}

TEST(StrongSuitPlays, CashingTheLongSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Marked;
        const char* Want;       // CashSideLongSuitRules' card
        const char* WithTops;   // CashLongSuitWithTopHonours' card ("none": withdrawn)
    } cases[] = {
        {"no marked long suit: nothing", "AKQ32.K3.5432.54", "JT54.AQ854.A6.3", 0, "none", "none"},
        {"K-x beside partner's winning A-Q: the king", "AKQ32.K3.5432.54", "JT54.AQ854.A6.3", kHearts, "HK", "HK"},
        {"K-x beside partner's A-x-x-x: the king, dealt two top honours only", "AKQ32.K3.5432.54",
         "JT54.A8754.A6.3", kHearts, "HK", "none"},
        {"Q-x beside partner's A-x-x-x: low toward the ace", "AKQ32.Q3.5432.54", "JT54.A8754.A6.3", kHearts, "H3",
         "none"},
        {"own master, partner's low cards: the ace", "AKQ32.A32.432.54", "JT54.7654.A6.32", kHearts, "HA", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (bool withTops : {false, true}) {
            LastResortPosition(c.South, c.North, "", 2);
            if (c.Marked) MarkLong(c.Marked);
            CurSuit = kClubs;
            bool done = false;
            if (withTops) {
                EXPECT_EQ(CashLongSuitWithTopHonours(done), done);
                EXPECT_EQ(ChosenLeadOf(kSouth, done), c.WithTops);
            } else {
                CashSideLongSuitRules(done);
                EXPECT_EQ(ChosenLeadOf(kSouth, done), c.Want);
            }
            EXPECT_EQ(CurSuit, kClubs);
        }
    }
}

TEST(StrongSuitPlays, DevelopmentSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 DevBefore;
        bool Want;
    } cases[] = {
        {"A-x-x-x opposite a singleton, dummy with trumps", "AKQ32.A432.32.54", "JT54.5.AKQJT.876", 0, true},
        {"the same suit already the development suit", "AKQ32.A432.32.54", "JT54.5.AKQJT.876", kHearts, true},
        {"another development suit already chosen", "AKQ32.A432.32.54", "JT54.5.AKQJT.876", kDiamonds, false},
        {"dummy without trumps", "AKQJT32.A432.32.", ".5.AKQJT.9876543", 0, false},
        {"A-K-Q with the side: nothing to develop", "AKQ32.AKQ2.32.54", "JT54.5.AKJT9.876", 0, false},
        {"A-K-J: the third card above the ten", "AKQ32.AKJ.32.654", "JT54.5.AQT98.987", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, c.North, "", 2);
        DevSuit = c.DevBefore;
        ChosenSuit = 0;
        CurSuit = kClubs;
        EXPECT_EQ(ChooseDevSuit(), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
        EXPECT_EQ(ChosenSuit, c.Want ? kHearts : 0);
        EXPECT_EQ(DevSuit, c.Want ? kHearts : c.DevBefore);
    }
    DevSuit = 0;
}
