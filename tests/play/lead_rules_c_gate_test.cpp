// The declaring side's third lead chain, its singleton and void leads and
// the gate to its late rules. North declares and is on lead; South is the
// dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/lead_chains/lead_rules_c.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// East holds nothing that matters; the ace of `ledSuit` led to the last
// trick counts as played.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                 i32 trumpsGone, i32 ledSuit)
{
    NorthToLeadAfterAce(contract, tricks, north, south, "...", trumpsGone, ledSuit, true);
    // The trump suit as the remembered suit keeps the chain's final
    // hand-over to the trump-drawing rules aside: "-" below means that no
    // rule fired at all.
    SuitMemo = DealState.TrumpSuit;
}

// Runs the singleton and void leads, the gate and the late rules after it;
// "-" when none fired, else the card chosen ("none" for a rule that ended
// the chain without one).
std::string RunGate()
{
    bool done = false;
    const TChainCValues v{TrumpsAllAccounted(), kSouth, CardsPlayedBy(kNorth), DealState.TrumpSuit};
    if (!ChainCSingletonVoidLeadsAndGate(v, done)) return "-";
    return NorthChoice(done);
}

} // namespace

// Below a slam, both hands void in clubs: low toward South's K-Q-x of
// hearts while the ace is out.
TEST(LeadRulesCGate, LowTowardPartnersKingQueenWhenBothHandsAreVoidInASuit)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 TrumpsGone;
        bool HeartAceGone;
        const char* Want;
    } cases[] = {
        {"North's doubleton heart: the lowest", "AQJ98.32..765432", 0, false, "H2"},
        {"North was dealt three hearts", "AQJ9.432..765432", 0, false, "-"},
        {"the heart ace is gone", "AQJ98.32..765432", 0, true, "-"},
        {"two trumps played", "AQJ98.32..765432", 2, false, "-"},
        {"North holds a club: no common void", "AQJ98.32.2.76543", 0, false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, "7654.KQ4..KQJT98", c.TrumpsGone, kDiamonds);
        if (c.HeartAceGone) PlayedCards[kHearts][1] = TCardRec{kAce, kHearts};
        EXPECT_EQ(RunGate(), c.Want);
    }
}

// A small slam at trick 2 after North won the diamond ace: North, dealt all
// four aces, leads its singleton heart ace toward South's K-Q and plans to
// ruff with trumps.
TEST(LeadRulesCGate, SixLevelAllFourAcesLeadTheSingletonAce)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Want;
    } cases[] = {
        {"all four aces", "AKQ32.A.A5432.A2", "HA"},
        {"the diamond king in place of the ace: three aces", "AKQ32.A.A5432.K2", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 1, c.North, "J8.KQ32.KQJT.543", 0, kDiamonds);
        const std::string got = RunGate();
        EXPECT_EQ(got, c.Want);
        if (got == "HA") {
            EXPECT_EQ(PlanSuits[0], kSpades);
            EXPECT_TRUE(RuffPlanF);
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
            EXPECT_TRUE(LeadPlan.DeclMark);
        }
    }
}

// Four hearts with one trump dealt to North: when one more loser defeats
// the contract, North cashes its diamond master (South is void there)
// rather than play on clubs, where South's singleton is low.
TEST(LeadRulesCGate, OneTrumpDealtCashTheSuitJustLed)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 TricksWonByUs;
        const char* Want;
    } cases[] = {
        {"one more loser defeats: the diamond king", "AKJ32.2.Q32.KQ32", 0, "DK"},
        {"two trumps dealt", "AKJ32.32.Q32.KQ2", 0, "-"},
        {"the contract is safe from one more loser", "AKJ32.2.Q32.KQ32", 3, "-"},
        {"North holds the club master", "AKJ32.2.A32.KQ32", 0, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4h", 3, c.North, "Q9876.AKQJT98.5.", 0, kDiamonds);
        PlayCounts.TricksNS = c.TricksWonByUs;
        EXPECT_EQ(RunGate(), c.Want);
    }
}

// Nine solid trumps: North's small singleton heart toward South's ace.
TEST(LeadRulesCGate, TheSingletonTowardPartnersAce)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Solid;
        bool EastOutOfHearts;
        const char* Want;
    } cases[] = {
        {"South's A-x-x: the singleton", "A987.A32.AK6.KQJ", true, false, "H5"},
        {"South's ace is bare", "A9876.A.AK65.KQJ", true, false, "-"},
        {"South's ace-king are two winners", "A987.AK3.AK.KQJT", true, false, "-"},
        {"East has shown out of hearts", "A987.A32.AK6.KQJ", true, true, "-"},
        {"trumps not solid", "A987.A32.AK6.KQJ", false, false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, "KQJ32.5.5432.432", c.South, 0, kDiamonds);
        SolidTrumps = c.Solid;
        ShowedOutOf(kEast, kHearts) = c.EastOutOfHearts;
        const std::string got = RunGate();
        EXPECT_EQ(got, c.Want);
        if (got == "H5") {
            EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
            EXPECT_TRUE(LeadPlan.DeclMark);
        }
    }
}

// Late in a small slam with the trumps drawn: South holds trumps and
// hearts headed by the king, the ace out, and can ruff North's clubs;
// North has nothing to cash and leads low toward the king.
TEST(LeadRulesCGate, SlamLateLowTowardPartnersKingInItsOneSideSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 Tricks;
        bool HeartAceGone;
        const char* Want;
    } cases[] = {
        {"the gate's lead: the lowest heart", ".54.432.32", 6, false, "H4"},
        {"the heart ace gone: South's king is master", ".54.432.32", 6, true, "-"},
        {"trick 5 is too early", ".54.432.32", 4, false, "-"},
        // No heart to lead: the late rules are tried, with CurSuit left on
        // the heart suit by the failed choice.
        {"North is void in hearts", "..5432.432", 6, false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", c.Tricks, c.North, "T9.KQJ32..", 11, kDiamonds);
        SideTrumpLen = 9;
        if (c.HeartAceGone) PlayedCards[kHearts][1] = TCardRec{kAce, kHearts};
        EXPECT_EQ(RunGate(), c.Want);
        if (std::string(c.North) == "..5432.432") {
            EXPECT_EQ(CurSuit, kHearts);
        }
    }
}

// A small slam with nine or more trumps and all five honours: North's small
// heart singleton is covered by South's master, and North leads low in
// clubs, which South is void in, for South's small trumps to ruff.
TEST(LeadRulesCGate, SixLevelLowInASuitPartnerIsVoidInWithPartnersTrumpsLow)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        // With a single trump South has no next-to-lowest trump; the test
        // holds and the lone ten ruffs.
        {"South's single trump", "AKQJ5432.5.J32.2", "T.AK432..KQJT987", "C2"},
        {"South's ten-nine: the next-to-lowest is the ten itself", "AKQJ5432.5.J32.2", "T9.AK432..KQJT98", "-"},
        {"North's clubs headed by the queen", "AKQJ5432.5.Q32.2", "T.AK432..KQJT987", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 1, c.North, c.South, 0, kDiamonds);
        EXPECT_EQ(RunGate(), c.Want);
    }
}
