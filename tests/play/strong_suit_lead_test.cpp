// The declaring side's leads in its strong side suit and the later-play
// rules after it. North declares spades with South as the dummy and leads
// after winning every trick so far, the last with the ace of clubs.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string StrongSuitLead(const char* north, const char* south)
{
    NorthToLeadAfterAce("4s", 2, north, south, "6.A76.QJT9.KQJT", 2, 3, true);
    bool done = false;
    StrongSuitLeadRules(done);
    return NorthChoice(done);
}

TEST(StrongSuitLeads, StrongSideSuitEndsTheRoutine)
{
    // K-J-x-x opposite Q-10-x-x with the ace out: no master, partner's top
    // no winner, so the lowest card.
    EXPECT_EQ(StrongSuitLead("AKQ2.KJ32.K32.32", "JT98.QT54.54.54"), "H2");
    EXPECT_EQ(LeadPlan.DeclSuit, 2);
    // Void in the strong suit: nothing is led, only the plan suit is noted.
    EXPECT_EQ(StrongSuitLead("AKQ2..K32.32", "JT9.AKQJ5432.5."), "none");
    EXPECT_EQ(LeadPlan.DeclSuit, 2);
    EXPECT_EQ(CurSuit, 2);
}

// A caller that already chose a lead keeps it when the rules name no card
// of this hand (here the strong suit North is void in).
TEST(StrongSuitLeads, EarlierChoiceStandsWhenTheRulesNameNoHeldCard)
{
    NorthToLeadAfterAce("4s", 2, "AKQ2..K32.32", "JT9.AKQJ5432.5.", "6.A76.QJT9.KQJT", 2, 3, true);
    ChosenSuit = 3;
    ChosenCardIdx = 1;
    bool done = true;
    StrongSuitLeadRules(done);
    EXPECT_EQ(NorthChoice(done), "CK");
}

TEST(StrongSuitLeads, ForceOutTheAceKingBelowSlam)
{
    // Q-x opposite J-10-9, five cards with the ace and king out: the queen.
    EXPECT_EQ(StrongSuitLead("AKQ2.Q2.K32.32", "JT98.JT9.54.54"), "HQ");
}

} // namespace
