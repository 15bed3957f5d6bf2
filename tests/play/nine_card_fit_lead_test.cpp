#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/lead_cascade_fixture.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

// The nine-card fit block with three trump honours: not entered with eight
// trumps (the rest of the block is passed); with ten trumps and both top
// trumps high the leader cashes its top trump, not at the Basic level and
// not late; with the king second it leads the top trump at any level.
TEST(NineCardFitBlock, TopTrumpCashedFromLongTrumps)
{
    struct Case {
        const char* Name;
        i32 Tricks;
        const char* North;
        const char* South;
        bool Basic;
        i32 Margin;
        const char* Want;
        CascadeStep Step;
        i32 Finesse;
    } cases[] = {
        {"ten trumps, A-x-x opposite K-Q", 1, "A32.K32.K32.K2", "KQJT654.5.5.5", false, 0, "SA", CascadeStep::Next, 0},
        {"the Basic level", 1, "A32.K32.K32.K2", "KQJT654.5.5.5", true, 0, "none", CascadeStep::Next, 0},
        {"six tricks gone", 5, "A32.K32.K32.K2", "KQJT654.5.5.5", false, 0, "none", CascadeStep::Next, 0},
        {"eight trumps: the block is passed", 1, "A32.K32.K32.K2", "KQJT6.54.5.54", false, 0, "none",
         CascadeStep::PastNineCardFit, 0},
        {"the king second: the top trump, also at the Basic level", 1, "AK2.K32.K32.K2", "QJT9876.5.5.5", true, 0, "SA",
         CascadeStep::Next, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", c.Tricks, c.North, c.South, "...", 0, kDiamonds, false);
        Prefs.Basic = c.Basic ? 1 : 0;
        if (c.Basic) Prefs.Advanced = 0;
        TrickMargin = c.Margin;
        NineFitTopTrumpsF = false;  // a new deal's
        TLeadFacts f = CascadeFacts();
        bool done = false;
        const CascadeStep step = NineCardFitEntryGroups(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(step, c.Step);
        EXPECT_EQ(FinesseSuit, c.Finesse);
    }
    Prefs.Basic = 0;
}

// The second half of the block, after its first groups left the lead open
// (CurSuit on trumps). Partner's A-K-J over the leader's Q-x-x: the lowest
// trump, unless the right-hand opponent is out of trumps after the leader's
// trump trick and partner's ace still wins, when the top trump goes. With
// the trump ace in hand and the king out, a ruffing plan is tried only
// after the opponents' two-suited bidding; without it the lead goes to the
// closing rules.
TEST(NineCardFitBlock, DrawOrRuffAfterTheFirstGroups)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool RhoOutAfterOwnTrumpTrick;
        const char* Want;
        CascadeStep Step;
    } cases[] = {
        {"Q-x-x under A-K-J: the lowest trump", "Q32.K32.K32.K2", "AKJ987.5.5.5", false, "S2", CascadeStep::Next},
        {"right-hand opponent out after our trump trick: the top trump", "Q32.K32.K32.K2", "AKJ987.5.5.5", true, "SQ",
         CascadeStep::Next},
        {"A-x-x, the king out, no two-suited bidding: to the closing rules", "A32.K32.K32.K2", "QJ9876.5.5.5", false,
         "none", CascadeStep::ToClosing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", 1, c.North, c.South, "...", 0, kDiamonds, false);
        MarkLongSuit(kSpades);
        NineFitTopTrumpsF = false;  // a new deal's
        if (c.RhoOutAfterOwnTrumpTrick) {
            ShowedOutOf(kWest, kSpades) = true;
            WinnerMemo = TWinnerMemoRec{kNorth, kSpades, false};
        }
        TLeadFacts f = CascadeFacts();
        ASSERT_TRUE(NineFitTopTrumpsF);
        CurSuit = kSpades;
        bool done = false;
        const CascadeStep step = NineCardFitDrawOrRuff(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(step, c.Step);
    }
    ShowedOut = {};
    WinnerMemo = TWinnerMemoRec{};
}
