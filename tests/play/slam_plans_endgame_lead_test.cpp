// The second half's last block: slam plans, the endgame with every trump
// accounted for and the last resorts, called directly with the entry facts the second half takes. South
// declares spades and is on lead; North is the dummy; the cards gone are
// East's unless a case credits them to South.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/endgame_plan_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"
#include "tests/support/second_half_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Plans = BlockPlans;

class SlamEndgameTest : public SecondHalfBlockTest {
protected:
    // The cards gone are counted for the seat they are credited to.
    void SouthOnLead(const char* call, const char* south, const char* north, const char* played, const Plans& p,
                     i32 playedBy = kEast)
    {
        SecondHalfBlockTest::SouthOnLead(call, south, north, played, p, playedBy, true);
    }

    std::string BlockLead() { return LeadOf(SlamPlansEndgameLastResorts); }
};

} // namespace

TEST_F(SlamEndgameTest, EachRuleOnItsHolding)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        i32 PlayedBy;
        const char* Expected;
    } cases[] = {
        // Late, every trump gone: the finesse for the missing king.
        {"A-x opposite partner's queen: the second heart", "4s", ".A2.3.", ".Q3.4.", "AKQJT98765432", kSouth, "H2"},
        {"the heart king gone", "4s", ".A2.3.", ".Q3.4.", "AKQJT98765432.K", kSouth, "none"},
        {"the leader's bare queen opposite A-x-x: the queen", "4s", ".Q.3.", ".A32.4.", "AKQJT98765432", kSouth, "HQ"},
        {"early in the play", "4s", ".A2.3.", ".Q3.4.", "AKQJT98765432", kEast, "none"},
        // Slam, the trumps in: blocked honours unblock or lead low.
        {"6s: the ace from bare A-K", "6s", "A2.AK.432.432", "K3.65.765.765", "QJT987654.", kEast, "HA"},
        {"6s: low from A-x-x under partner's bare K-Q", "6s", "A2.A32.432.43", "K3.KQ.765.765", "QJT987654.", kEast, "H2"},
        {"4s: no slam", "4s", "A2.AK.432.432", "K3.65.765.765", "QJT987654.", kEast, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.Call, c.South, c.North, c.Played, {}, c.PlayedBy);
        EXPECT_EQ(BlockLead(), c.Expected);
    }
}

TEST_F(SlamEndgameTest, AfterTheEndgameRulesDecideTheChainReturns)
{
    SouthOnLead("6s", "A2.AK.432.432", "K3.65.765.765", "QJT987654.", {});
    EXPECT_EQ(BlockLead(), "HA");
    EXPECT_EQ(step_, DrawStep::Return);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);  // the blocked suit's plan
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
}

// The hearts' honours between South (the leader) and North, every trump
// gone but the two each hand keeps.
TEST_F(SlamEndgameTest, BlockedHonoursBetweenTheHands)
{
    struct Case {
        const char* Name;
        const char* SouthHearts;
        const char* NorthHearts;
        const char* Played;
        bool Want;
    } cases[] = {
        {"the leader's bare A-K", "AK", "32", "QJT987654", true},
        {"partner's bare A-K", "32", "AK", "QJT987654", true},
        {"the leader's bare A-K-Q", "AKQ", "32", "QJT987654", true},
        {"the ace opposite partner's K-Q-x", "A32", "KQ4", "QJT987654", true},
        {"the ace opposite K-x-x", "A32", "K54", "QJT987654", false},
        {"a low singleton opposite the ace", "5", "A32", "QJT987654", true},
        {"a low singleton opposite the king, the ace out", "5", "K32", "QJT987654", false},
        {"a low singleton opposite the king, the ace gone", "5", "K32", "QJT987654.A", true},
        {"K-x opposite A-x-x", "K3", "A54", "QJT987654", true},
        {"no honours", "432", "765", "QJT987654", false},
        {"trumps still out", "AK", "32", "QJT98765", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string south = std::string("A2.") + c.SouthHearts + ".432.432";
        const std::string north = std::string("K3.") + c.NorthHearts + ".765.765";
        SouthOnLead("4s", south.c_str(), north.c_str(), c.Played, {});
        LeadPlan = TLeadPlanRec{};
        ChosenSuit = 0;
        EXPECT_EQ(BlockedHonourSuitPlan(), c.Want);
        EXPECT_EQ(LeadPlan.DeclSuit, c.Want ? kHearts : 0);
        EXPECT_EQ(ChosenSuit, c.Want ? kHearts : 0);
    }
}
