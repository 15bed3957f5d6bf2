// The trump lead rules' first rules, through the chain's entry: which trump
// the declarer leads by the two hands' trump honours and lengths. North
// declares four spades and is on lead after winning every trick so far;
// South is the dummy. The opponents hold the trumps the side lacks.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* North;
    const char* South;
    const char* Want;
};

std::string TrumpLead(const Row& r, bool doneBefore = false)
{
    NorthToLeadAfterAce("4s", 2, r.North, r.South, "JT9.KQJ.KQJ.KQJ", 0, 4, true);
    SkipLongFitF = false;
    LongFitSuit = 0;
    ResetLeadChainDepth();
    bool done = doneBefore;
    TrumpLeadRules(done);
    return NorthChoice(done);
}

} // namespace

TEST(TrumpLeadRules, TheTrumpByTheTwoHandsHonours)
{
    const Row rows[] = {
        {"ace, king and queen on top: the ace", "AKQ2.32.32.5432", "654.54.54.5432", "SA"},
        {"the king second, partner's queen, declarer longer: the lowest trump", "AK432.32.32.32", "Q65.54.54.5432", "S2"},
        {"partner's king second over a low third, declarer's queen: the queen", "Q5432.32.32.32", "AK6.54.54.5432", "SQ"},
        {"partner's single winning trump: the lowest trump toward it", "KQ432.32.32.32", "A.54.54.5432", "S2"},
        {"both tops above the opponents' and nothing else: the top trump", "AJ432.32.32.32", "Q65.54.54.5432", "SA"},
        {"no trump above the opponents': nothing", "5432.32.32.5432", "876.54.54.432", "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(TrumpLead(r), r.Want);
    }
}

TEST(TrumpLeadRules, ClearsTheCallersDecision)
{
    EXPECT_EQ(TrumpLead({"", "5432.32.32.5432", "876.54.54.432", ""}, true), "none");
}
