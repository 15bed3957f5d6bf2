// The declaring side's card in a notrump suit already chosen: South
// declares three notrump and is on lead with hearts chosen, North the
// dummy. Hands read spades, hearts, clubs, diamonds.
#include <gtest/gtest.h>

#include <string>

#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Case {
    const char* Name;
    const char* South;
    const char* North;
    bool Advanced;
    const char* Want;
};

std::string HeartCard(const Case& c)
{
    SouthLeadsAsDeclarer("3t", c.South, c.North);
    Prefs.Advanced = c.Advanced ? 1 : 0;
    PlanSuits = {};
    LeadPlan = TLeadPlanRec{};
    FinesseSuit = 0;
    ChosenSuit = kHearts;
    ChosenCardIdx = 0;
    // A seat left behind by an earlier picker: the lead is still South's.
    SavedSeat = kNorth;
    bool done = false;
    NTChosenSuitCdRules(done);
    return ChosenLeadOf(kSouth, done);
}

} // namespace

TEST(NTChosenSuitCard, CardByHolding)
{
    const TPrefsRec keep = Prefs;
    const Case cases[] = {
        {"the master doubleton beside partner's longer winners: the ace", "432.AK.5432.5432", "765.QJ32.876.876",
         false, "HA"},
        {"K-x beside partner's Q-J-x-x: not a master, the low card", "432.K4.5432.5432", "765.QJ32.876.876", false,
         "H4"},
        {"Q-x under partner's A-K-x-x-x: the queen to unblock", "432.Q2.5432.5432", "765.AK543.876.87", false, "HQ"},
        {"Q-x-x under partner's A-K-x-x-x: the low card", "432.Q32.5432.543", "765.AK543.876.87", false, "H2"},
        {"J-x-x: the lowest", "432.J32.5432.543", "765.654.8765.876", false, "H2"},
        {"void in hearts: nothing", "5432..65432.5432", "765.AK543.87.876", false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(HeartCard(c), c.Want);
    }
    Prefs = keep;
}

// Without an entry to dummy, South's honour doubleton opposite dummy's
// long honour suit is unblocked first and becomes the plan.
TEST(NTChosenSuitCard, UnblockSuitWithoutEntry)
{
    const TPrefsRec keep = Prefs;
    const Case cases[] = {
        {"K-8 of spades opposite Q-10-9-7, dummy without an entry: a spade", "K8.J32.5432.5432",
         "QT97.654.876.876", true, "S8"},
        {"the same without the Advanced option: the low heart", "K8.J32.5432.5432", "QT97.654.876.876", false, "H2"},
        {"dummy's spades headed by the nine: the low heart", "K8.J32.5432.5432", "9765.654.876.876", true, "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(HeartCard(c), c.Want);
        if (std::string(c.Want) == "S8") {
            EXPECT_EQ(PlanSuits[0], kSpades);
            EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
        }
    }
    Prefs = keep;
}
