// The declaring side's third lead chain from the long top-honour suit on:
// the finders for its plans with long trumps and the leads they back.
// North declares spades and is on lead; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/lead_chains/honour_singleton_ace_out.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/solid_trump_plan_finders.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"
#include "play/lead_chains/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North to lead in `contract` after `tricks` tricks with nothing played yet
// and no plan, every trick won by the side; East holds the cards the side
// lacks that matter.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                 const std::string& east)
{
    SetContract(contract, kNorth);
    PlayedCards = {};
    SeatSuitFlags = {};
    Ruffed = {};
    ShowedOut = {};
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = RuffPlanF = PlanLeadF = PlanRecFlag = false;
    LdToPartnerF = false;
    LeadPlan = TLeadPlanRec{};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    SolidTrumps = false;
    SideTrumpLen = 8;
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kSouth, south);
    PutHandInPlay(kEast, east);
    PutHandInPlay(kWest, "...");
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = tricks;
    PlayCounts.TricksNS = tricks;
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    SeatToPlay(kNorth);
    SetCombinedLengths(kNorth);
    CurSuit = kClubs;
    ChosenSuit = ChosenCardIdx = 0;
}

} // namespace

TEST(SolidTrumpPlanFinders, PartnersLongAceSuitToEstablish)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Found;
    } cases[] = {
        {"doubleton opposite ace-king to five", "AKQ2.32.5432.432", "J543.AK654.A2.A2", true},
        {"singleton opposite the ace to five", "AKQ2.J.65432.432", "J543.A6543.A2.A2", true},
        {"doubleton, partner's second card the queen", "AKQ2.32.5432.432", "J543.AQ654.A2.A2", false},
        {"partner's four-card suit", "AKQ2.32.5432.432", "J543.AK65.A32.A2", false},
        {"the leader's queen doubleton", "AKQ2.Q2.5432.432", "J543.AK654.A2.A2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, "...");
        EXPECT_EQ(PlanEstablishPartnerAceSuit(), c.Found);
        EXPECT_EQ(ChosenSuit, c.Found ? kHearts : 0);
        EXPECT_EQ(PlanSuits[0], c.Found ? kHearts : 0);
        EXPECT_EQ(PlanActiveF, c.Found);
    }
}

TEST(SolidTrumpPlanFinders, AStartedSuitIsNotEstablished)
{
    NorthToLead("4s", 1, "AKQ2.32.5432.432", "J543.AK654.A2.A2", "...");
    SetPlayed(".7..", kEast);
    EXPECT_FALSE(PlanEstablishPartnerAceSuit());
}

TEST(SolidTrumpPlanFinders, KingTenTowardPartnersJack)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* East;
        bool Found;
    } cases[] = {
        {"the queen out", "AKQ2.AKT.5432.43", "J543.J98.A2.A652", "Q.Q32..", true},
        {"partner's third card the seven", "AKQ2.AKT.5432.43", "J543.J97.A2.A652", "Q.Q32..", false},
        {"the queen already played", "AKQ2.AKT.5432.43", "J543.J98.A2.A652", "...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, c.East);
        if (std::string(c.Name) == "the queen already played") SetPlayed(".Q..", kEast);
        ChosenSuit = kDiamonds;
        EXPECT_EQ(PlanKingTenToPartnerJack(), c.Found);
        EXPECT_EQ(ChosenSuit, kDiamonds) << "the finder chooses no suit";
        EXPECT_EQ(LeadPlan.DeclSuit, c.Found ? kHearts : 0);
        EXPECT_EQ(LeadPlan.DeclSeat, c.Found ? kSouth : 0);
        EXPECT_EQ(LdToPartnerF, c.Found);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(HonourSingletonAceOut, SingletonHonourTowardPartnersLongHonours)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Found;
    } cases[] = {
        {"queen-jack-ten-eight opposite", "J543.QJT8.A32.A2", true},
        {"partner's fourth card the seven", "J543.QJT7.A32.A2", false},
        {"six cards between the hands", "J543.QJT87.A2.A2", false},
        {"the side holds the ace", "J543.AJT8.A32.A2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, "AKQ2.K.65432.432", c.South, ".A32..");
        EXPECT_EQ(FindHonourSingletonAceOut(), c.Found);
        EXPECT_EQ(ChosenSuit, c.Found ? kHearts : 0);
        EXPECT_EQ(PlanSuits[0], c.Found ? kHearts : 0);
        EXPECT_EQ(PlanActiveF, c.Found);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(SolidTrumpPlanFinders, TopTrumpsInWithAGap)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 SideTrumps;
        bool Found;
    } cases[] = {
        // A-Q-J-T with the king opposite: one hand's top two a rank apart.
        {"ace-queen over partner's king", "AQJT.A32.5432.43", "K5432.54.A2.A65", 9, true},
        {"no gap in either hand", "AKQJ.A32.5432.43", "T5432.54.A2.A65", 9, false},
        {"the ten out", "AQJ2.A32.5432.43", "K5432.54.A2.A65", 9, false},
        {"ten trumps between the hands", "AQJT.A32.5432.43", "K65432.54.A2.A6", 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, "...");
        SideTrumpLen = c.SideTrumps;
        EXPECT_EQ(TopTrumpsAccountedWithGap(), c.Found);
    }
}

// East keeps the ace of spades as the opponents' last trump; the side's
// marked long hearts are headed by North's ace, king and queen, and East's
// ace of diamonds is the master of a suit both hands hold.
TEST(LeadRulesCLongHonourSuit, PlaysTheLongSuitAndPlansIt)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
    } cases[] = {
        // Partner's short honour holding in the long suit is an earlier
        // block's; here partner's doubleton is small.
        {"the master over partner's small doubleton", "T987.74.Q54.J432", "HA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "KQJ2.AKQ32.K32.6", c.South, "A.T9.A.");
        SetPlayed("6543...", kEast);
        TrumpsPlayedEW = 4;
        MarkLongSuit(kHearts);
        // The position the block asks for.
        EXPECT_TRUE(OppsHoldTopTrump());
        EXPECT_TRUE(OppsHoldTrumpCount(1));
        EXPECT_TRUE(FindSharedSuitLackingMaster(false));
        EXPECT_FALSE(OppsDefeatWith(1, false));
        EXPECT_TRUE(FindLongSuitWithTopHonours());
        bool done = false;
        LeadRulesC(done);
        ASSERT_TRUE(done);
        EXPECT_EQ(ChosenSuit, kHearts);
        EXPECT_EQ(std::string(1, "23456789TJQKA"[Hands[kNorth][kHearts][ChosenCardIdx].Rank - 1]), c.Want + 1);
        EXPECT_EQ(PlanSuits[0], kHearts) << "the long suit is the plan";
    }
}
