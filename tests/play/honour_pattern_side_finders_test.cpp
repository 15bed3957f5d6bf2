// The finders by the side's honour pattern that read the opponents'
// show-outs, the opening lead and a void: South declares three notrump and
// is on lead, North the dummy.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(HonourPatternSideFinders, SuitOneOpponentOut)
{
    struct Case {
        const char* Name;
        const char* North;
        bool EastOut, WestOut;
        bool Want;
    } cases[] = {
        {"East out, partner's ace the master, honours out", "A54.765.765.54", true, false, true},
        {"West out", "A54.765.765.54", false, true, false},
        {"both out", "A54.765.765.54", true, true, false},
        {"every honour ours", "AKQJ.765.765.54", true, false, false},
        {"partner's top no winner", "K54.765.765.54", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", "432.432.432.32", c.North);
        ShowedOutOf(kEast, kSpades) = c.EastOut;
        ShowedOutOf(kWest, kSpades) = c.WestOut;
        ChosenSuit = 0;
        EXPECT_EQ(FindSuitOneOppOut(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : 0);
    }
}

TEST(HonourPatternSideFinders, OpeningLeadAceMarkedSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Marked;
        i32 Want;
    } cases[] = {
        {"queen-high opposite partner's longer ace-marked suit", "Q32.432.432.32", true, kSpades},
        {"not marked", "Q32.432.432.32", false, 0},
        {"South's top the jack", "J32.432.432.32", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, "A5432.765.765.54");
        AceSuitMarks = {};
        AceSuitMark(kSpades) = c.Marked;
        OpeningLd = TOpeningLdRec{};
        OpeningLd.Suit = kSpades;
        CurSuit = kClubs;
        EXPECT_EQ(OpeningLdAceMarkedSuit(), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(HonourPatternSideFinders, AllHonoursSuitBesideVoid)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 WantChosen;
        bool Want;
    } cases[] = {
        {"diamonds all ours beside the heart void", "765.765.765.AKQJ", kDiamonds, true},
        {"the diamond jack out: hearts left chosen", "765.765.765.AKQ2", kHearts, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", "AKQJ2..5.432", c.North);
        ChosenSuit = 0;
        NotedSuit = 0;
        EXPECT_EQ(FindAllHonoursSuitBesideVoid(), c.Want);
        EXPECT_EQ(ChosenSuit, c.WantChosen);
        EXPECT_EQ(NotedSuit, c.Want ? kClubs : 0);
    }
}
