// The later lead rules' two-card group, second half, called directly with
// the working suit (CurSuit, also the plan suit and ChosenSuit) as the
// first half leaves it when it reaches them. North declares three notrump
// and is on lead after winning every trick so far; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/later_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* North;
    const char* South;
    const char* East;
    const char* Played;  // cards the opponents have played besides the ace of spades
    bool Reached;        // the first half reached these rules
    const char* Want;
};

std::string RunGroup(const Row& r)
{
    NorthToLeadAfterAce("3n", 3, r.North, r.South, r.East, 0, kSpades, true);
    if (r.Played[0] != '\0') SetPlayed(std::string("A") + r.Played, kEast);
    WinnerMemo = TWinnerMemoRec{};
    ResetLeadChainDepth();
    PlanSuits[0] = kHearts;
    TLaterLeadFacts f = LaterLeadEntryValues();
    CurSuit = ChosenSuit = kHearts;
    f.TwoCardLongSuitRulesDue = r.Reached;
    bool done = false;
    LaterTwoCardLongSuitLeads(done, f);
    EXPECT_FALSE(f.TwoCardLongSuitRulesDue);
    return NorthChoice(done);
}

} // namespace

TEST(LaterTwoCardLongSuitLeads, ThirdCardUnderTheKingOrTheTop)
{
    // Hearts A-K-T opposite J-5-4: the third card while the queen is out,
    // the top card once it has gone; nothing unless the first half reached
    // these rules.
    const char* north = "32.AKT.5432.5432";
    const char* south = "54.J54.AQ9.QJT98";
    const char* east = "QJT9.Q876.T9.8";
    const Row rows[] = {
        {"the queen out: the third card", north, south, east, "", true, "HT"},
        {"the queen gone: the top card", north, south, ".Q..", ".Q..", true, "HA"},
        {"not reached: nothing", north, south, east, "", false, "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunGroup(r), r.Want);
    }
}

TEST(LaterTwoCardLongSuitLeads, DuckTowardPartnersHonours)
{
    // Hearts dealt A-K-Q between the hands, nothing of them played yet.
    const char* east = "QJT9.JT9.T9.KQJ";
    const Row rows[] = {
        {"A-Q-3 opposite K-5-4: the duck", "32.AQ3.5432.543", "54.K54.AQ9.QJT9", east, "", true, "H3"},
        {"A-K-3 opposite five to the queen: the top card", "32.AK3.5432.543", "5.Q8765.AQ9.QJT", east, "", true,
         "HA"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunGroup(r), r.Want);
    }
}
