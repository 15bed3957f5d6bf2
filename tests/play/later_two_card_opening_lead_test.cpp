// The first steps of the later lead rules' two-card plan-suit rules,
// called directly after the entry values are taken as the cascade takes
// them. North declares and is on lead after winning every trick so far,
// having led the suit in hand to the last trick; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/later_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Contract;
    i32 Tricks;
    const char* North;
    const char* South;
    const char* East;
    i32 InHand;  // the suit North led last and examines now
    i32 Plan;    // the declaring side's plan suit
    void (*Adjust)();
    const char* Want;
};

std::string RunGroup(const Row& r)
{
    NorthToLeadAfterAce(r.Contract, r.Tricks, r.North, r.South, r.East, 0, r.InHand, false);
    // The side's long suits are marked as the start of play marks them.
    MarkEstablishableSuits();
    WinnerMemo = TWinnerMemoRec{};
    ResetLeadChainDepth();
    DevSuit = 0;
    PlanSuits[0] = r.Plan;
    if (r.Adjust) r.Adjust();
    TLaterLeadFacts f = LaterLeadEntryValues();
    CurSuit = f.SavedCurSuit;
    bool done = false;
    LaterTwoCardOpeningSteps(done, f);
    return NorthChoice(done);
}

template <std::size_t N>
void RunRows(const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunGroup(r), r.Want);
    }
}

} // namespace

TEST(LaterTwoCardOpeningSteps, TrumpsAsTheLongPlanSuitAreHeld)
{
    // Spades the plan suit and the suit in hand, nine between the hands.
    const char* east = "Q9.AKQ.AKJ.AKQ";
    Row r{"the king second in trumps", "4s", 2, "AK32.32.Q32.432", "JT876.54.54.876", east, 1, 1, nullptr, "none"};
    PlanHoldF = false;
    EXPECT_EQ(RunGroup(r), "none");
    EXPECT_TRUE(PlanHoldF);

    r.North = "AQ32.32.Q32.432";
    RunGroup(r);
    EXPECT_FALSE(PlanHoldF) << "no king second and none on top opposite: the plan is not held";
}

TEST(LaterTwoCardOpeningSteps, NotrumpTowardPartnersShortHonours)
{
    // Clubs the plan suit and the suit in hand, South shorter with the
    // king-jack.
    const char* east = "AKQJ.AKQ.QT9.AKQ";
    const char* north = "32.32.A8432.5432";
    const Row rows[] = {
        {"the queen out, ace and king dealt: the ace, the plan recorded", "3n", 2, north, "54.54.KJ6.8765", east, 3, 3,
         nullptr, "CA"},
        {"North holds the queen: low toward the king-jack", "3n", 2, "32.32.Q5432.5432", "54.54.KJ6.8765", east, 3, 3,
         nullptr, "C2"},
        {"partner with four clubs: neither", "3n", 2, "32.32.Q5432.5432", "5.54.KJ76.8765", east, 3, 3, nullptr, "none"},
    };
    RunRows(rows);
    RunGroup(rows[0]);
    EXPECT_EQ(LeadPlan.DeclSuit, 3);
}

TEST(LaterTwoCardOpeningSteps, TheDevelopmentSuitAndTheCallersSuit)
{
    // Four spades after five tricks, partner holding trumps.
    const char* east = "Q9.AKQ.KJT.AKQ";
    const auto devClubs = [] { DevSuit = 3; };
    const auto shortHearts = [] { ShortWeakSuit = 2; };
    const Row rows[] = {
        {"the development suit: low toward partner's ace", "4s", 5, "AK32.32.Q32.5432", "JT54.54.A54.876", east, 3, 3,
         devClubs, "C2"},
        {"the development suit, partner's jack: the top", "4s", 5, "AK32.32.Q32.5432", "JT54.54.J54.876", east, 3, 3,
         devClubs, "CQ"},
        {"the short suit in hand with its master: low in it", "4s", 5, "AK32.A32.Q32.543", "JT54.54.J54.876",
         "Q9.KQJ.KJT.AKQ", 2, 3, shortHearts, "H2"},
    };
    RunRows(rows);
}
