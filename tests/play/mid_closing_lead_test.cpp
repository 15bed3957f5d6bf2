// The mid-play cascade's closing rules and the trump lead by the hands'
// lengths they hand over to. North declares spades and is on lead after the
// side has won every trick (the last one with North's ace of clubs); South
// is the dummy and North's partner.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trump_lead_by_length.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// `played` replaces the cards gone.
void NorthToLead(const char* contract, const std::string& north, const std::string& south, const std::string& played)
{
    NorthToLeadAfterAce(contract, 4, north, south, "...", 0, kClubs, false);
    SetPlayed(played, kEast);
}

} // namespace

// The trump lead by length: the master after the king and queen are gone,
// low toward partner's higher trump, the queen from Q-J, the top from the
// hand with no more trumps than partner's; none from the longer hand with
// the higher trumps.
TEST(TrumpLeadByLengthRules, TrumpChosenByLengthsAndTops)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Played;
        const char* Want;
    } cases[] = {
        {"the jack the master after A-K-Q", "J5432.KQ4.J32.43", "T6.A532.T98.AKQ2", "AKQ", "SJ"},
        {"the jack not yet the master", "J5432.KQ4.J32.43", "T6.A532.T98.AKQ2", "A", "none"},
        {"low toward partner's ace", "QJ2.KQ4.J32.5432", "A543.A32.T98.AKQ", "", "S2"},
        {"the queen from queen-jack", "QJ2.KQ4.J32.5432", "T543.A32.T98.AKQ", "", "SQ"},
        {"the ace from the shorter hand", "A2.KQ4.J32.65432", "K543.A32.T98.AKQ", "", "SA"},
        {"the longer hand with the higher trumps", "A5432.KQ4.J32.43", "K76.A32.T98.AKQ2", "", "none"},
        {"no trump to lead", ".KQ4.J32.5432876", "AK543.A32.T98.AK", "", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", c.North, c.South, c.Played);
        bool done = false;
        TrumpLeadByLengthRules(done);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(done, std::string(c.Want) != "none");
    }
}

// At game with trumps out and three high trumps on the side, the trump lead
// by length: the queen from North's Q-J. The three-high-trumps note, once
// made, lets the rule run at a slam too; without it the slam passes it by.
// A side-suit plan under way holds it back; a trump plan does not.
TEST(MidClosingRules, TrumpLeadByLengthWithThreeHighTrumps)
{
    struct Case {
        const char* Name;
        const char* Contract;
        bool Noted;
        i32 PlanSuit;
        const char* Want;
    } cases[] = {
        {"game, three high trumps found", "4s", false, 0, "SQ"},
        {"a small slam without the note", "6s", false, 0, "none"},
        {"a small slam with the note", "6s", true, 0, "SQ"},
        {"a heart plan under way", "4s", false, kHearts, "none"},
        {"a trump plan under way", "4s", false, kSpades, "SQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The ace and king gone; Q-J with North and the ten with South.
        NorthToLead(c.Contract, "QJ32.KQ4.J32.432", "T854.A32.T98.AKQ", "AK");
        ThreeHighTrumpsF = c.Noted;
        PlanSuits[0] = c.PlanSuit;
        PlanActiveF = c.PlanSuit != 0;
        bool done = false;
        const TMidLeadFacts f = TakeMidLeadFacts();
        MidClosingRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        if (std::string(c.Want) == "SQ") {
            EXPECT_TRUE(ThreeHighTrumpsF);
        }
        // The note lasts for the deal; the next fixture starts without it.
        ThreeHighTrumpsF = false;
    }
}

// A decided lead passes through the closing rules untouched.
TEST(MidClosingRules, DecidedLeadStands)
{
    NorthToLead("4s", "QJ32.KQ4.J32.432", "T854.A32.T98.AKQ", "AK");
    ChosenSuit = kHearts;
    ChosenCardIdx = 1;
    bool done = true;
    const TMidLeadFacts f = TakeMidLeadFacts();
    MidClosingRules(done, f);
    EXPECT_EQ(NorthChoice(done), "HK");
}

// A small slam on nine solid trumps, the ace and king gone, partner's long
// diamonds headed by the king where North is void: a trump now, the
// diamonds planned from partner's hand. At seven the rule does not apply.
TEST(MidClosingRules, SlamTrumpBeforePartnersLongSuit)
{
    for (const char* contract : {"6s", "7s"}) {
        SCOPED_TRACE(contract);
        NorthToLead(contract, "QJ32.AKQ43.AKQ2.", "T9876.2.54.KJT94", "AK54");
        SolidTrumps = true;
        CurSuit = kSpades;
        bool done = false;
        const TMidLeadFacts f = TakeMidLeadFacts();
        MidClosingRules(done, f);
        const bool slam = std::string(contract) == "6s";
        EXPECT_EQ(done, slam);
        if (slam) {
            EXPECT_EQ(ChosenSuit, kSpades);
        }
        EXPECT_EQ(PlanSuits[0] == kDiamonds && LeadPlan.DeclSeat == kSouth, slam);
    }
}
