// The mid-play cascade's ruff and trump rules, called directly. North
// declares spades and is on lead after the side has won every trick; South
// is the dummy and North's partner.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The last trick was North's ace of clubs. `played` replaces the cards gone
// ("" keeps none); the start of play is derived from the hands.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                 const std::string& played)
{
    NorthToLeadAfterAce(contract, tricks, north, south, "...", 0, kClubs, false);
    SetPlayed(played, kEast);
    SkipLongFitF = false;
}

struct Outcome {
    std::string Card;
    MidStep Step;
};

Outcome RunGroup(bool done = false)
{
    const TMidLeadFacts f = TakeMidLeadFacts();
    const MidStep step = MidRuffAndTrumpRules(done, f);
    return {NorthChoice(done), step};
}

} // namespace

// A suit partner is void in, North's cards there short of the master: the
// lowest card goes for the ruff, and with two or more cards on each side
// the suit becomes the declaring side's lead plan. A trump gone stops it.
TEST(MidRuffAndTrumpRules, LeadForPartnersRuff)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        const char* Want;
        i32 PlanSuit;
        MidStep Step;
    } cases[] = {
        {"partner void in diamonds with three trumps", "543.AJ9876.AQJ9.", "", "D2", kDiamonds, MidStep::ToClosing},
        {"partner with one trump: the ruff, no plan", "5.AJ98765.AQJ94.", "", "D2", 0, MidStep::ToClosing},
        {"a trump gone: the cash-and-ruff leads decide", "543.AJ9876.AQJ9.", "K", "", 0, MidStep::Next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, "AQJ2.K43.K32.432", c.South, c.Played);
        const Outcome o = RunGroup();
        EXPECT_EQ(o.Step, c.Step);
        if (o.Step == MidStep::ToClosing) {
            EXPECT_EQ(o.Card, c.Want);
            EXPECT_EQ(LeadPlan.DeclSuit, c.PlanSuit);
        }
    }
}

// Partner's singleton in an untouched suit under North's ace and length:
// low to partner's bare king, otherwise the ace with the suit planned.
TEST(MidRuffAndTrumpRules, AceOppositePartnersSingleton)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        const char* Want;
        bool Planned;
    } cases[] = {
        {"partner's bare king: low", "K543.K.AQJ4.8765", "", "H2", false},
        {"partner's low singleton: the ace, hearts planned", "K543.5.AQJ4.K876", "", "HA", true},
        {"a heart gone: the rule passes", "K543.5.AQJ4.K876", ".K", "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, "QJ2.A9432.K32.43", c.South, c.Played);
        const Outcome o = RunGroup();
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_EQ(PlanSuits[0] == kHearts && PlanActiveF && LeadPlan.DeclSuit == kHearts, c.Planned);
    }
}

// At game in an eight-card fit, four trumps gone with the queen out: low
// toward partner's king-jack, otherwise North's top trump. The queen gone
// leaves the rule out.
TEST(MidRuffAndTrumpRules, TrumpsAtGameWithTheQueenOut)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Played;
        const char* Want;
    } cases[] = {
        {"North's jack on top: the top trump", "J762.AKQ.K32.432", "K543.J43.AQJ.K65", "AT98", "SJ"},
        {"partner's king-jack: a low trump", "9762.AKQ.K32.432", "KJ43.J43.AQJ.K65", "AT85", "S2"},
        {"the queen gone: no trump lead", "J762.AKQ.K32.432", "K543.J43.AQJ.K65", "AQT9", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 4, c.North, c.South, c.Played);
        EXPECT_EQ(RunGroup().Card, c.Want);
    }
}

// Solid trumps dealt from the queen up and North down to one trump: the
// top trump with a ruffing plan; a trump gone leaves it out.
TEST(MidRuffAndTrumpRules, TopTrumpFromSolidTrumps)
{
    for (const bool trumpGone : {false, true}) {
        SCOPED_TRACE(trumpGone ? "a trump gone" : "no trump gone");
        NorthToLead("4s", 4, "Q.AKQ2.K432.5432", "AKJ9876.J43.AQ.K", trumpGone ? "5" : "");
        SolidTrumps = true;
        const Outcome o = RunGroup();
        EXPECT_EQ(o.Card, trumpGone ? "none" : "SQ");
        EXPECT_EQ(RuffPlanF, !trumpGone);
    }
}

// Partner's A-Q of trumps over North's low trumps, the queen not yet
// beaten: the group ends undecided and the closing rules follow; with
// partner's A-J the rule does not apply and the revision rules follow.
TEST(MidRuffAndTrumpRules, WaitWithPartnersAceQueen)
{
    for (const bool aceQueen : {true, false}) {
        SCOPED_TRACE(aceQueen ? "A-Q" : "A-J");
        NorthToLead("4s", 4, "T32.432.5432.432", aceQueen ? "AQ54.AKQ.AKQ.765" : "AJ54.AKQ.AKQ.765", "98");
        const Outcome o = RunGroup();
        EXPECT_EQ(o.Card, "none");
        EXPECT_EQ(o.Step, aceQueen ? MidStep::ToClosing : MidStep::Next);
    }
}

// A lead decided before the group stands: nothing is tried.
TEST(MidRuffAndTrumpRules, DecidedLeadGoesToTheClosingRules)
{
    NorthToLead("4s", 2, "AQJ2.K43.K32.432", "543.AJ9876.AQJ9.", "");
    ChosenSuit = kHearts;
    ChosenCardIdx = 1;
    const Outcome o = RunGroup(true);
    EXPECT_EQ(o.Step, MidStep::ToClosing);
    EXPECT_EQ(o.Card, "HK");
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
}
