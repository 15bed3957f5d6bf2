// The trump lead rules' first rules and the cash-and-ruff leads' first
// rules, through their entries. North declares four spades and is on lead
// after winning every trick so far; South is the dummy. The opponents hold
// the trumps the side lacks.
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
    void (*Adjust)();
    const char* Want;
};

// The chain's lead from the position, the caller's flag set as given.
std::string ChainLead(void (*chain)(bool&), const Row& r, bool doneBefore = false)
{
    NorthToLeadAfterAce("4s", 2, r.North, r.South, "JT9.QJT.KQJ.KQJ", 0, 4, true);
    SkipLongFitF = false;
    LongFitSuit = 0;
    ResetLeadChainDepth();
    if (r.Adjust) r.Adjust();
    bool done = doneBefore;
    chain(done);
    return NorthChoice(done);
}

template <std::size_t N>
void RunRows(void (*chain)(bool&), const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(ChainLead(chain, r), r.Want);
    }
}

void PassLongFit() { SkipLongFitF = true; }

} // namespace

TEST(TrumpLeadRules, TheTrumpByTheTwoHandsHonours)
{
    const Row rows[] = {
        {"ace, king and queen on top: the ace", "AKQ2.32.32.5432", "654.54.54.5432", nullptr, "SA"},
        {"the king second, partner's queen, declarer longer: the lowest trump", "AK432.32.32.32", "Q65.54.54.5432", nullptr,
         "S2"},
        {"partner's king second over a low third, declarer's queen: the queen", "Q5432.32.32.32", "AK6.54.54.5432",
         nullptr, "SQ"},
        {"partner's single winning trump: the lowest trump toward it", "KQ432.32.32.32", "A.54.54.5432", nullptr, "S2"},
        {"both tops above the opponents' and nothing else: the top trump", "AJ432.32.32.32", "Q65.54.54.5432", nullptr,
         "SA"},
        {"no trump above the opponents' or the dummy's: the declarer's lowest trump", "5432.32.32.5432", "876.54.54.432",
         nullptr, "S2"},
    };
    RunRows(TrumpLeadRules, rows);
}

TEST(TrumpLeadRules, ClearsTheCallersDecision)
{
    // Left set, the flag would stop the chain before the declarer's low trump.
    EXPECT_EQ(ChainLead(TrumpLeadRules, {"", "5432.32.32.5432", "876.54.54.432", nullptr, ""}, true), "S2");
}

TEST(CashAndRuffLeads, TheLongFitPassedOver)
{
    const Row rows[] = {
        {"the plan's suit led last under the king: its top", "A5432.32.32.K32", "Q76.AK4.54.5432",
         [] {
             PassLongFit();
             LeadPlan.DeclSeat = kNorth;
             LeadPlan.DeclSuit = 4;
         },
         "DK"},
        {"no plan: the trump leads go toward partner's entry", "A5432.32.32.K32", "Q76.AK4.54.5432", PassLongFit, "H2"},
        {"the long fit not passed over: nothing yet", "A5432.32.32.K32", "Q76.AK4.54.5432",
         [] {
             LeadPlan.DeclSeat = kNorth;
             LeadPlan.DeclSuit = 4;
         },
         "none"},
    };
    RunRows(CashAndRuffLeadRules, rows);
}
