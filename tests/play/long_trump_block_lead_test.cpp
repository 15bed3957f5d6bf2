// The second half's long-trump block and the Advanced trump plans after it,
// called directly with the entry facts the second half takes. South
// declares spades and is on lead; North is the dummy; the cards gone are
// East's.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/long_trump_plan_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"
#include "tests/support/second_half_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Plans = BlockPlans;

class LongTrumpBlockTest : public SecondHalfBlockTest {
protected:
    std::string BlockLead() { return LeadOf(LongTrumpBlock); }
};

} // namespace

TEST_F(LongTrumpBlockTest, EachRuleOnItsHolding)
{
    const Plans marked{true, false, false, false};
    const Plans markedHold{true, true, false, false};
    const Plans advanced{false, false, false, true};
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        Plans P;
        const char* Expected;
    } cases[] = {
        // The long trumps drawn: one trump out, the top of the trumps.
        {"one trump out: the top trump", "4s", "AQ32.A32.432.43", "654.K54.765.765", "KJT98", marked, "SA"},
        {"partner's king touches the ace: low", "4s", "AQ32.A32.432.43", "K54.K54.765.765", "JT987", marked, "S2"},
        {"the trumps not marked long: the block is skipped", "4s", "AQ32.A32.432.43", "654.K54.765.765", "KJT98", {}, "none"},
        {"three trumps out, no top winners: not drawn", "4s", "AQ32.A32.432.43", "654.K54.765.765", "T98", marked, "none"},
        // The hold plan: top of the current suit unless partner's top
        // continues the leader's sequence.
        {"hold plan, the side has more trumps: the top", "4s", "AQ32.A32.432.43", "654.K54.765.765", "T98", markedHold, "SA"},
        // Advanced, A-Q of trumps in an eight-card fit: low to partner's
        // entry, the ace-queen kept for the finesse.
        {"A-Q of trumps: low to partner's heart ace", "4s", "AQ32.432.A32.A2", "7654.A76.654.43", "", advanced, "H2"},
        // Partner's king: not this rule; the later rules lead the top trump.
        {"partner holds the king of trumps", "4s", "AQ32.432.A32.A2", "K654.A76.654.43", "", advanced, "SA"},
        {"the Basic level", "4s", "AQ32.432.A32.A2", "7654.A76.654.43", "", {}, "none"},
        // Small slam: the eight from A-T-8 of six trumps toward partner's
        // queen, the king and jack still out.
        {"6s: the eight of A-T-8-4-3-2", "6s", "AT8432.A2.A2.A2", "Q65.K43.K43.K43", "", advanced, "S8"},
        {"6s, the jack gone: partner's trump rules lead low", "6s", "AT8432.A2.A2.A2", "Q65.K43.K43.K43", "J", advanced, "S2"},
        // Small slam, the hold plan: the lowest trump, the singleton club
        // kept for partner's void.
        {"6s: the lowest trump", "6s", "AKQ32.A432.5.", "JT54.K65..AK765", "", markedHold, "S2"},
        {"6s, two clubs: an earlier rule leads the low club instead", "6s", "AKQ32.A432.54.", "JT54.K65..AK765", "", markedHold, "none"},
        // A side suit for partner's ruff, the leader without its master.
        {"low diamond for partner's ruff", "4s", "AQ2.5432.5432.43", "76543.AK76.K876.", "", markedHold, "D3"},
        {"no hold plan", "4s", "AQ2.5432.5432.43", "76543.AK76.K876.", "", marked, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.Call, c.South, c.North, c.Played, c.P);
        EXPECT_EQ(BlockLead(), c.Expected);
    }
}

TEST_F(LongTrumpBlockTest, RuffPlanAndSlamPlanState)
{
    SouthOnLead("4s", "AQ2.5432.5432.43", "76543.AK76.K876.", "", {true, true, false, false});
    EXPECT_EQ(BlockLead(), "D3");
    EXPECT_TRUE(RuffPlanF);
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);

    // The slam's low trump records the singleton suit in the plan only.
    SouthOnLead("6s", "AKQ32.A432.5.", "JT54.K65..AK765", "", {true, true, false, false});
    EXPECT_EQ(BlockLead(), "S2");
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_FALSE(PlanHoldF);
}

TEST_F(LongTrumpBlockTest, TopTrumpsDrawTheOpponents)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        {"one out", "432.A..", "765.A..", "KQJT98", true},
        {"two out, the leader's A-K", "AK2.A..", "765.A..", "QJT98", true},
        {"two out, the leader's ace and partner's king", "A32.A..", "K65.A..", "QJT98", true},
        {"two out, neither top a winner", "Q32.A..", "765.A..", "KJT98", false},
        {"three out, A-K-Q in hand", "AKQ2.A..", "765.A..", "JT9", true},
        {"three out, A-K and partner's queen", "AK32.A..", "Q65.A..", "JT9", true},
        {"three out, the ace gone, partner's K-Q-J", "5432.A..", "KQJ.A..", "AT9", true},
        {"three out, the ace and king out", "8642.A..", "Q73.A..", "JT9", false},
        {"four out", "AKQ.A..", "765.A..", "JT9", false},
        {"more out than the side holds", "A2.A..", "3.A..", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North, c.Played, {});
        CurSuit = kHearts;
        EXPECT_EQ(CanDrawOppTrumpsByTops(), c.Want);
        EXPECT_EQ(CurSuit, kHearts);
    }
}
