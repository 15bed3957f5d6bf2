// The declaring side's further card rules in notrump, third stage, first
// branch: South declares three notrump (North the dummy) and is on lead;
// the opponents' cards are out. Hearts are the suit the caller had in view
// unless a row says otherwise; each row names the rule that decides it.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/further_cd_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* South;
    const char* North;
    const char* Want;
    i32 Plan;  // PlanSuits[0] afterwards
};

void ClearPlans() { ClearFurtherCdPlans(); }

std::string Lead(const Row& r, bool& done)
{
    SouthLeadsAsDeclarer("3t", r.South, r.North, "", 2);
    ClearPlans();
    SeatToPlay(3);
    ChosenSuit = 2;
    done = false;
    FurtherOffNTCdRules(done);
    return ChosenLeadOf(3, done);
}

} // namespace

TEST(FurtherCdBranchA, RulesThatEndTheBranch)
{
    const Row rows[] = {
        {"A-x-x-x over partner's singleton king, partner's spade entry: low to the king", "2.A432.32.2", "A.K.765.7",
         "H2", 0},
        {"x-x under partner's A-x-x-x in the entry suit: no unblock, low or top there", "32.432.432.4",
         "A543.765.765.7", "S2", 0},
        {"partner has no entry: the branch ends and the closing stage leads the top of the suit in view",
         "432.432.432.4", "765.765.765.7", "H4", 0},
        {"a doubleton touching partner's top in the entry suit, not the side's long suit: the branch ends, "
         "the closing stage leads the suit in view",
         "K2.432.432.4", "A543.765.765.7", "H4", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        bool done = false;
        EXPECT_EQ(Lead(r, done), r.Want);
        EXPECT_EQ(PlanSuits[0], r.Plan);
    }
}

TEST(FurtherCdBranchA, AlternativesAndFallback)
{
    const Row rows[] = {
        {"partner's entry found, nothing else applies: low or top in the entry suit", "432.432.432.4",
         "A65.765.765.7", "S2", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        bool done = false;
        EXPECT_EQ(Lead(r, done), r.Want);
        EXPECT_EQ(PlanSuits[0], r.Plan);
    }
}
