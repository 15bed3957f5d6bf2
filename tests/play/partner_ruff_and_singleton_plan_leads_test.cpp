// The declaring side's third lead chain, its late rules: the suit partner
// ruffs late in a small slam, the plans around partner's singletons and the
// suit just led, and the low card from a master suit partner is void in.
// North declares and is on lead; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/slam_ruff_and_plan_leads.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/late_lead_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The ace of `ledSuit` led to the last trick counts as played; East holds
// nothing that matters.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                 i32 trumpsGone, i32 ledSuit)
{
    NorthToLeadAfterAce(contract, tricks, north, south, "...", trumpsGone, ledSuit, true);
    // The trump suit as the remembered suit keeps the chain's final
    // hand-over to the trump-drawing rules aside: "-" below means that no
    // late rule fired.
    SuitMemo = DealState.TrumpSuit;
}

// Runs the late rules; "-" when none fired, else the card chosen.
std::string RunLateRules()
{
    bool done = false;
    const TChainCValues v{TrumpsAllAccounted(), kSouth, CardsPlayedBy(kNorth), DealState.TrumpSuit};
    if (!ChainCLateRules(v, done)) return "-";
    return NorthChoice(done);
}

} // namespace

// Late in a small slam with solid trumps, the suit South is void in.
TEST(LeadRulesCLate, SmallSlamLeadsTheSuitPartnerRuffs)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 Tricks;
        i32 TrumpsGone;
        bool HeartsAKQGone;
        const char* Want;
    } cases[] = {
        {"trumps drawn, small hearts: the lowest", "AKQ2.432.K32.", 5, 4, false, "H2"},
        {"trumps drawn, the heart jack is master: the top", "AKQ2.J32.K32.", 5, 4, true, "HJ"},
        {"two trumps out: the lowest heart", "AKQ2.432.K32.", 5, 2, false, "H2"},
        // One trump out under both hands' top trumps: the rule waits.
        {"one trump out under both tops", "AKQ2.432.K32.", 5, 3, false, "-"},
        {"too early in the play", "AKQ2.432.K32.", 4, 4, false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", c.Tricks, c.North, "JT987..A54.5432", c.TrumpsGone, kDiamonds);
        SolidTrumps = true;
        if (c.HeartsAKQGone)
            for (i32 k = 1; k <= 3; ++k) PlayedCards[kHearts][k] = TCardRec{kAce + 1 - k, kHearts};
        EXPECT_EQ(RunLateRules(), c.Want);
        if (std::string(c.Want) != "-") {
            EXPECT_EQ(CurSuit, kHearts) << "the ruff suit is the suit in hand";
        }
    }
}

// Ten trumps, not solid, at trick 2 or 3; South's singleton master club
// was just led to, and South holds a second singleton.
TEST(LeadRulesCLate, SixLevelTenTrumpsLowToPartnersSingletonAce)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 Tricks;
        const char* Want;
    } cases[] = {
        {"the heart ace singleton: North's lowest heart", "QJ432.A.K.98765", 1, "H2"},
        {"the heart king singleton: no ace to reach", "QJ432.K.K.98765", 1, "-"},
        {"South holds two clubs", "QJ432.A.KQ.9876", 1, "-"},
        {"trick 4 is too late", "QJ432.A.K.98765", 3, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", c.Tricks, "A8765.9432.32.K", c.South, 0, kClubs);
        LongFitSuit = kSpades;
        EXPECT_EQ(RunLateRules(), c.Want);
    }
}

// A grand slam at trick 5: South is to ruff hearts, its planned long suit,
// and North leads its lowest trump.
TEST(LeadRulesCLate, GrandSlamLowestTrumpForThePlannedRuff)
{
    struct Case {
        const char* Name;
        bool EastOut;
        bool Hold;
        const char* North;
        const char* Want;
    } cases[] = {
        {"West out of hearts: the lowest trump", false, false, "982..KQ32.KQ32", "S2"},
        {"a single trump counts as under partner's top", false, false, "2..KQ32.KQ32", "S2"},
        {"East out of hearts too", true, false, "982..KQ32.KQ32", "-"},
        {"the plan is on hold", false, true, "982..KQ32.KQ32", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("7s", 4, c.North, "AKQJT6.AQ32..", 0, kClubs);
        SideTrumpLen = 9;
        DummyShape.LongSuit = kHearts;
        PlanSuits[0] = kHearts;
        PlanActiveF = true;
        PlanHoldF = c.Hold;
        LeadPlan.DeclSeat = kSouth;
        LeadPlan.DeclSuit = kHearts;
        LeadPlan.DeclMark = true;
        ShowedOutOf(kWest, kHearts) = true;
        ShowedOutOf(kEast, kHearts) = c.EastOut;
        EXPECT_EQ(RunLateRules(), c.Want);
    }
}

// Below a slam at trick 2, North dealt two trumps: the lower, with South's
// singleton heart ace as the plan.
TEST(LeadRulesCLate, LowerOfTwoTrumpsPlansPartnersSingletonAce)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        {"the king and a small trump: the small one", "4s", "K2.KQ3.5432.5432", "AQJT98.A.JT98.76", "S2"},
        {"three trumps", "4s", "K32.KQ3.5432.543", "AQJT98.A.JT98.76", "-"},
        {"South's singleton heart is the jack", "4s", "K2.KQ3.5432.5432", "AQT987.J.JT98.76", "-"},
        {"a small slam", "6s", "K2.KQ3.5432.5432", "AQJT98.A.JT98.76", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.Contract, 1, c.North, c.South, 0, kClubs);
        LongFitSuit = kSpades;
        SolidTrumps = true;
        PlanHoldF = true;
        const std::string got = RunLateRules();
        EXPECT_EQ(got, c.Want);
        if (got == "S2") {
            EXPECT_EQ(PlanSuits[0], kHearts);
            EXPECT_TRUE(PlanActiveF);
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
            EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
            EXPECT_FALSE(PlanHoldF);
        }
    }
}

// A small slam at trick 2 with all five trump honours: low toward South's
// singleton heart, the club suit just led becoming the plan.
TEST(LeadRulesCLate, SixLevelLowTowardPartnersSingletonPlansTheLedSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 Margin;
        const char* Want;
    } cases[] = {
        {"a small singleton, South's club not master", "JT987.5.Q32.5432", 0, "H2"},
        {"the singleton ace, South's club king master, tricks to spare", "JT987.A.K32.5432", 2, "H2"},
        {"the singleton ace without tricks to spare", "JT987.A.K32.5432", 1, "-"},
        {"the singleton king", "JT987.K.Q32.5432", 2, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 1, "AKQ2.J98762..KQJ", c.South, 0, kClubs);
        LongFitSuit = kSpades;
        SolidTrumps = true;
        PlanHoldF = true;
        TrickMargin = c.Margin;
        const std::string got = RunLateRules();
        EXPECT_EQ(got, c.Want);
        if (got == "H2") {
            EXPECT_EQ(PlanSuits[0], kClubs) << "the suit just led is the plan";
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
            EXPECT_TRUE(LeadPlan.DeclMark);
            EXPECT_FALSE(PlanHoldF);
        }
    }
}

// A small slam with tricks to spare: low from North's master club, a suit
// South is void in, either for an active plan in a suit North is out of or
// as the follow-up of North's own club lead.
TEST(LeadRulesCLate, SixLevelLowFromAMasterSuitPartnerIsVoidIn)
{
    struct Case {
        const char* Name;
        const char* North;
        bool ActivePlan;
        i32 FollowUpSuit;
        i32 Margin;
        const char* Want;
    } cases[] = {
        {"active heart plan: the low club", "JT2..A5432.K32", true, 0, 2, "C2"},
        {"follow-up of the club lead", "JT2..A5432.K32", false, kClubs, 2, "C2"},
        {"follow-up of another lead", "JT2..A5432.K32", false, kDiamonds, 2, "-"},
        {"the second club is the jack", "JT2..AJ432.K32", true, 0, 2, "-"},
        {"no tricks to spare", "JT2..A5432.K32", true, 0, 1, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 2, c.North, "AKQ54.A5432..Q54", 0, kDiamonds);
        LongFitSuit = kSpades;
        SolidTrumps = true;
        TrickMargin = c.Margin;
        PlanHoldF = !c.ActivePlan;
        if (c.ActivePlan) {
            PlanSuits[0] = kHearts;
            PlanActiveF = true;
        }
        FollowUpLead.Suit = c.FollowUpSuit;
        FollowUpLead.Seat = kNorth;
        const std::string got = RunLateRules();
        EXPECT_EQ(got, c.Want);
        if (got == "C2" && c.ActivePlan) {
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
            EXPECT_TRUE(LeadPlan.DeclMark);
        }
    }
}

TEST(LateLeadTests, ThreeTrumpsJackUpAndTheLedSuitMaster)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool ThreeJackUp;
        bool LedMaster;
    } cases[] = {
        {"ace, queen and jack across the hands; the club king master", "A8765.2.K2.2", "QJ432.3.3.3", true, true},
        {"ace and queen only; the club queen not master", "A8765.2.Q2.2", "Q9432.3.K.3", false, false},
        {"the ace and king in one hand only", "AK765.2.2.2", "98432.3.3.3", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, 0, kClubs);
        CurSuit = kHearts;
        EXPECT_EQ(SideHoldsThreeTrumpsJackUp(), c.ThreeJackUp);
        EXPECT_EQ(HoldsMasterInLedSuit(), c.LedMaster);
        EXPECT_EQ(CurSuit, kHearts);
    }
}
