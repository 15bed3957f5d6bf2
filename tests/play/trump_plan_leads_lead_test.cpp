// The declaring side's trump-plan leads for tricks 2 to 6: the trump
// finesse through the right-hand opponent, the rules while partner is void
// in a side suit, the rules under partner's bare trump ace, and the test of
// the long fit being ready. North declares spades and is on lead after
// North's ace of clubs won the last trick; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/trump_plan_frame.h"
#include "core/prefs.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void NorthToLead(i32 tricks, const std::string& north, const std::string& south, i32 trumpsGone)
{
    NorthToLeadAfterAce("4s", tricks, north, south, "...", trumpsGone, kClubs, false);
}

} // namespace

// South's A-J-x-x of trumps over North's ten and three small, the king
// gone: a low trump through to the queen once West, North's right-hand
// opponent, is out of trumps.
TEST(TrumpPlanLeads, TrumpFinesseThroughTheRightHandOpponent)
{
    struct Case {
        const char* Name;
        i32 TrumpsGone;
        bool WestOut;
        const char* Want;
    } cases[] = {
        {"the king gone, West out of trumps", 1, true, "S3"},
        {"West still holds trumps", 1, false, "none"},
        {"the queen gone as well", 2, true, "none"},
        {"no trump honour gone yet", 0, true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(3, "T543.AK2.A32.A32", "AJ76.543.KQ4.KQ4", c.TrumpsGone);
        ShowedOutOf(kWest, kSpades) = c.WestOut;
        TTrumpPlanFacts f = TakeTrumpPlanFacts();
        bool done = false;
        TrumpFinesseThroughRho(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        if (done) {
            EXPECT_EQ(FinesseSuit, kSpades);
        } else {
            EXPECT_EQ(CurSuit, kClubs) << "the rule that gives up goes back to the suit that won";
        }
    }
}

// South holds trumps and one side suit and is void in clubs: a low club for
// the ruff, kept as North's plan. With a third suit in South's hand the
// closing step leads the low club without the plan; with North's ace of
// clubs nothing low goes.
TEST(TrumpPlanLeads, PartnerVoidSuitLowCardAndPlan)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
        i32 PlanSuit;
    } cases[] = {
        {"partner's trumps and hearts only", "AK32.Q32.Q32.432", "9876.AKJT98765..", "C2", kClubs},
        {"partner holds a diamond as well", "AK32.Q32.Q32.432", "9876.AKJT9876..5", "C2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The trump queen has gone: the closing step's later-lead hand-over
        // wants no trump played.
        NorthToLead(3, c.North, c.South, 1);
        TTrumpPlanFacts f = TakeTrumpPlanFacts();
        bool done = false;
        EXPECT_FALSE(TrumpPlanPartnerVoidRules(done, f)) << "these rules go on to the later groups";
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(LeadPlan.DeclSuit, c.PlanSuit);
        if (c.PlanSuit != 0) {
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_TRUE(LeadPlan.DeclMark);
        }
    }
}

// At the Basic level the rules for partner's void suit are passed over.
TEST(TrumpPlanLeads, PartnerVoidRulesPassedAtBasicLevel)
{
    for (bool basic : {false, true}) {
        SCOPED_TRACE(basic ? "Basic" : "not Basic");
        NorthToLead(3, "AK32.Q32.Q32.432", "9876.AKJT98765..", 1);
        Prefs.Basic = basic ? 1 : 0;
        TTrumpPlanFacts f = TakeTrumpPlanFacts();
        bool done = false;
        TrumpPlanPartnerVoidRules(done, f);
        EXPECT_EQ(NorthChoice(done), basic ? "none" : "C2");
        Prefs.Basic = 0;
    }
}

// South's ace of trumps over small ones, North's second trump small: with
// the trumps drawn a low card of South's void suit; with trumps out a low
// trump, unless North's top trump falls under the ace as an equal.
TEST(TrumpPlanLeads, UnderPartnersBareTrumpAce)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 TrumpsGone;
        const char* Want;
    } cases[] = {
        {"trumps drawn: a low club for the ruff", "K54.Q32.Q32.5432", 7, "C2"},
        {"trumps drawn, North's club ace", "K54.Q32.A32.5432", 7, "none"},
        {"trumps out, North's king under the ace", "K54.Q32.Q32.5432", 6, "none"},
        {"trumps out, North's small ones", "654.Q32.Q32.5432", 2, "S4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(3, c.North, "A32.AKJT98765..", c.TrumpsGone);
        TTrumpPlanFacts f = TakeTrumpPlanFacts();
        bool done = false;
        TrumpPlanBareAceRules(done, f);
        EXPECT_EQ(NorthChoice(done), c.Want);
        if (!done) {
            EXPECT_EQ(CurSuit, kClubs) << "the rules that give up go back to the suit that won";
        }
    }
}

// The long fit (hearts) is ready with the ace, king and queen dealt, its
// jack and ten ours, eight together and five with partner; the test keeps
// the suit current at its call for the later restores.
TEST(TrumpPlanLeads, LongFitSuitReady)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Want;
    } cases[] = {
        {"Q-J-10-9-8 opposite A-K-x", "K54.AK2.Q32.5432", "A32.QJT98.AKJT9.", true},
        {"the jack out", "K54.AK2.Q32.5432", "A32.QT987.AKJT9.", false},
        {"the ten out", "K54.AK2.Q32.5432", "A32.QJ987.AKJT9.", false},
        {"partner with four of the eight", "K54.AK32.Q32.543", "A32.QJT9.AKJT9.2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(3, c.North, c.South, 0);
        LongFitSuit = kHearts;
        TTrumpPlanFacts f = TakeTrumpPlanFacts();
        CurSuit = kSpades;
        EXPECT_EQ(LongFitSuitReady(f), c.Want);
        EXPECT_EQ(CurSuit, kSpades);
        EXPECT_EQ(f.RestoreSuit, kSpades) << "later restores go to the suit current at the test";
    }
}

// The king of trumps fell under South's ace and North holds the jack: with
// transfers off North's marked heart plan goes on with a low heart and the
// trumps are handed to South; with transfers on North leads the jack.
TEST(TrumpPlanLeads, TrumpJackAfterTheKingFell)
{
    for (bool transfers : {false, true}) {
        SCOPED_TRACE(transfers ? "transfers on" : "transfers off");
        NorthToLead(3, "J54.Q32.Q32.5432", "A432.AK654.K54.K", 1);
        SetConvs({{"JTBF", transfers ? 1 : 0}});
        LeadPlan.DeclSeat = kNorth;
        LeadPlan.DeclSuit = kHearts;
        LeadPlan.DeclMark = true;
        TTrumpPlanFacts f = TakeTrumpPlanFacts();
        bool done = false;
        TrumpPlanBareAceRules(done, f);
        if (!transfers) {
            EXPECT_EQ(NorthChoice(done), "H2");
            EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
            EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
            EXPECT_EQ(SafePlayPlan.Suit, kSpades);
            EXPECT_EQ(SafePlayPlan.Seat, kSouth);
        } else {
            EXPECT_EQ(NorthChoice(done), "SJ");
            EXPECT_TRUE(PlanLeadF);
        }
        SetConvs({{"JTBF", 0}});
        SafePlayPlan = TSafePlayPlanRec{};
    }
}

// One trump honour between the hands, partner's A-x-x, and hearts the long
// fit ready to run: the hearts become the plan (held no more) for the later
// lead rules. With the jack and ten of hearts out the plan stays as it was.
TEST(TrumpPlanLeads, ReadyLongFitBecomesThePlan)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Planned;
    } cases[] = {
        {"Q-J-10-9-8 opposite A-K-x", "A32.QJT98.AKJT9.", true},
        {"the jack and ten out", "A32.Q9876.AKJT9.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(3, "654.AK2.Q32.5432", c.South, 0);
        LongFitSuit = kHearts;
        PlanHoldF = true;
        TTrumpPlanFacts f = TakeTrumpPlanFacts();
        bool done = false;
        TrumpPlanBareAceRules(done, f);
        EXPECT_EQ(PlanSuits[0] == kHearts, c.Planned);
        EXPECT_EQ(PlanActiveF, c.Planned);
        EXPECT_EQ(PlanHoldF, !c.Planned);
    }
}

// Partner void in clubs with J-x-x-x-x of trumps, North's ace and two
// small, the king, queen and ten out and the nine ours: a low trump ends the
// group. Otherwise North leads a low club for the ruff and the later
// groups follow.
TEST(TrumpPlanLeads, LowTrumpUnderPartnersJack)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
        bool Ended;
    } cases[] = {
        {"A-9-2 opposite J-8-7-6-5", "A92.KQ2.32.65432", "J8765.AJT98765..", "S2", true},
        {"the ten of trumps ours", "AT9.KQ2.32.65432", "J8765.AJT98765..", "C2", false},
        {"the nine of trumps out", "A82.KQ2.32.65432", "J7654.AJT98765..", "C2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(3, c.North, c.South, 0);
        TTrumpPlanFacts f = TakeTrumpPlanFacts();
        bool done = false;
        EXPECT_EQ(TrumpPlanPartnerVoidRules(done, f), c.Ended);
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}
