// The declaring side's leads at tricks 2 and 3 with nine or more trumps and
// a short weak side suit. North declares spades with South as the dummy and
// leads after winning the first trick with the ace of clubs; diamonds are
// the short weak suit.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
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
    void (*Adjust)();
    const char* Want;
};

void SolidTrumpsSet() { SolidTrumps = true; }
void BasicLevel() { Prefs.Advanced = 0; Prefs.Basic = 1; }

std::string LeadAfterTrickOne(const Row& r)
{
    NorthToLeadAfterAce(r.Contract, r.Tricks, r.North, r.South, "", 0, 3, true);
    ShortWeakSuit = 4;
    if (r.Adjust) r.Adjust();
    bool done = false;
    EarlyNineTrumpLeadRules(done);
    return NorthChoice(done);
}

// Three trumps opposite six: A-K and Q-J-10 give five honours.
const char* kNorth = "AK5.Q2.KQ3.8732";
const char* kSouth = "QJT876.8765.4.";
// The dummy with three small cards of the weak suit.
const char* kSouthSmallWeak = "QJT876.876.4.543";

TEST(EarlyNineTrumpLeads, EachRuleDecidesItsLead)
{
    const Row rows[] = {
        {"A-K doubleton opposite the long jack suit: the ace first", "4s", 1, "AK5.AK.KQ3.8732", "QJT876.J9876.4.",
         nullptr, "HA"},
        {"long jack suit opposite the A-K doubleton: a low card", "4s", 1, "AK5.J9876.KQ3.87", "QJT876.AK.4.5",
         nullptr, "H6"},
        {"king from K-Q of the weak suit against the ace", "4s", 1, "AKJ876.Q2.K3.KQ3", "QT5.8765.4.4", SolidTrumpsSet,
         "DK"},
        {"without solid trumps the same hand leads low in the weak suit", "4s", 1, "AKJ876.Q2.K3.KQ3", "QT5.8765.4.4",
         nullptr, "D3"},
        {"master of the weak suit before partner ruffs", "4s", 1, "AK5.Q2.KQ3.AQ32", "QJT876.8765.4.4", nullptr, "DA"},
        {"low in the weak suit", "4s", 1, kNorth, kSouth, nullptr, "D2"},
        {"a quiet side suit holds back the weak suit", "4s", 1, "AK5.32.KQ3.8732", kSouth, nullptr, "none"},
        {"a bare king of the weak suit is held back", "4s", 1, "AK5.Q2.KQ3.K", kSouthSmallWeak, SolidTrumpsSet, "none"},
        {"the same bare king without solid trumps is led", "4s", 1, "AK5.Q2.KQ3.K", kSouthSmallWeak, nullptr, "DK"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(LeadAfterTrickOne(r), r.Want);
    }
}

TEST(EarlyNineTrumpLeads, EntryGuardKeepsTheRulesOut)
{
    const Row rows[] = {
        {"fourth trick", "4s", 3, kNorth, kSouth, nullptr, "none"},
        {"small slam", "6s", 1, kNorth, kSouth, nullptr, "none"},
        {"Basic level", "4s", 1, kNorth, kSouth, BasicLevel, "none"},
        {"four trumps in each hand", "4s", 1, "AK54.Q2.KQ3.873", "QJT87.8765.4.4", nullptr, "none"},
        {"eight trumps", "4s", 1, "AK5.Q2.KQ3.8732", "QJT87.8765.4.4", nullptr, "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(LeadAfterTrickOne(r), r.Want);
    }
}

// A rule that holds a card back, and the fall-through, leave CurSuit on the
// suit of the card that won the last trick.
TEST(EarlyNineTrumpLeads, UndecidedLeavesCurSuitOnTheLastTrickSuit)
{
    for (bool solid : {true, false}) {
        const Row r{"", "4s", 1, solid ? "AK5.Q2.KQ3.K" : "AK5.32.KQ3.8732", solid ? kSouthSmallWeak : kSouth,
                    solid ? SolidTrumpsSet : nullptr, "none"};
        EXPECT_EQ(LeadAfterTrickOne(r), "none");
        EXPECT_EQ(CurSuit, 3);
    }
}

} // namespace
