// The declaring side's second lead chain, its later long-trump rules and
// its closing rules, on fixed positions: North declares (spades are trumps)
// and is on lead after some tricks; South is the dummy; the opponents'
// cards are out of view.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/first_ruffable_suit_for_partner.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/two_weak_suits_plan.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North to lead in `contract` after `tricks` tricks, having led the ace of
// clubs to the last one; `trumpsPlayed` spades have gone, from the queen
// down.
void NorthLeads(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                i32 trumpsPlayed = 0)
{
    SetContract(contract, kNorth);
    PlayedCards = {};
    SeatSuitFlags = {};
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = RuffPlanF = false;
    LeadPlan = TLeadPlanRec{};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    StrongSideSuit = 0;
    ShortWeakSuit = 0;
    SolidTrumps = false;
    TrickMargin = 1;
    DummyShape = {};
    NotedSuit = SuitMemo = 0;
    NotedCd = TCardRec{};
    WinnerMemo = TWinnerMemoRec{};
    FollowUpLead = TFollowUpLeadRec{};
    OpeningLd = TOpeningLdRec{};
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
    Prefs.Advanced = 0;
    Prefs.Basic = 0;
    for (i32 seat : {kEast, kWest}) PutHandInPlay(seat, "...");
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kSouth, south);
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = tricks;
    TrumpsPlayedNS = 0;
    TrumpsPlayedEW = trumpsPlayed;
    for (i32 k = 1; k <= trumpsPlayed; ++k) PlayedCards[kSpades][k].Rank = kQueen + 1 - k;
    LastTrick = {};
    LastTrick[1].Rank = kAce;
    LastTrick[1].Suit = kClubs;
    LastTrick[1].Seat = kNorth;
    LeadCard = LastTrick[1];
    SeatToPlay(kNorth);
    DeriveStartOfPlay();
    SavedSeat = kNorth;
    PlayCounts.TricksNS = tricks;
    CurSuit = kClubs;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
}

TChainBValues Values(i32 nPlayed)
{
    TChainBValues v;
    v.IsDecl = true;
    v.TrumpsDrawn = TrumpsAllAccounted();
    v.Pd = kSouth;
    v.Tr = kSpades;
    v.NPlayed = nPlayed;
    v.LhoSeat = kEast;
    return v;
}

std::string Choice(bool done) { return NorthChoice(done); }

} // namespace

TEST(LeadRulesBLeaderVoid, ASuitPartnerIsVoidInWhenPartnersTopWins)
{
    struct Case {
        const char* Name;
        i32 LastLedRank;  // the ace of clubs North led, or another card
        bool Reverse;     // the opponents play reverse signals
        const char* Want;
    } cases[] = {
        // North is void in hearts, South holds the ace there: North cashes
        // its master diamond, which South is void in.
        {"no signal: the master of partner's void suit", kAce, false, "DA"},
        // A seven leading the last trick encourages: the trump rules take
        // over, and the declarer, with no trump over the dummy's ace, leads
        // the lowest.
        {"an encouraging seven", kSeven, false, "S2"},
        // With reverse signals the seven discourages and the five encourages.
        {"reverse signals: the seven discourages", kSeven, true, "DA"},
        {"reverse signals: the five encourages", kFive, true, "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 3, "KQ32..5432.AK2", "A54.AKQJ2.76.");
        LastTrick[1].Rank = c.LastLedRank;
        LeadCard = LastTrick[1];
        ConvCards.RevSignF = ConvCards.EnemyRevSignF = c.Reverse ? 1 : 0;
        bool done = false;
        ChainBVoidPlanAndSignalRules(Values(3), done);
        EXPECT_EQ(Choice(done), c.Want);
        if (std::string(c.Want) == "DA") {
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(LeadPlan.DeclSuit, kDiamonds) << "two or more diamonds: the plan is North's diamonds";
        }
    }
}

TEST(LeadRulesBLeaderVoid, ATrumpWhenPartnersTopIsNoSureWinner)
{
    struct Case {
        const char* Name;
        const char* North;
        bool Solid;
        const char* Want;
    } cases[] = {
        // Both top trumps are the king or ace and the trumps are not solid:
        // the top trump.
        {"king opposite the ace", "KQ32..5432.AK2", false, "SK"},
        // With the queen on top the low-or-top chooser leads the two.
        {"queen opposite the ace", "Q732..5432.AK2", false, "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 3, c.North, "A54.QJ98.76.");
        SolidTrumps = c.Solid;
        bool done = false;
        ChainBVoidPlanAndSignalRules(Values(3), done);
        EXPECT_EQ(Choice(done), c.Want);
    }
}

TEST(LeadRulesBPlanAndSignal, SingletonOfTheSuitLedLastForPartnersRuff)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
    } cases[] = {
        // South is void in clubs with one trump left: North's last club.
        {"partner void with one trump", "A.QJ98..J9876", "C5"},
        // With two trumps in the dummy the rule does not apply, and no
        // later rule here decides.
        {"partner with two trumps", "A2.QJ9..J9876", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 3, "KQ3.K54.5.AK2", c.South);
        bool done = false;
        ChainBVoidPlanAndSignalRules(Values(3), done);
        EXPECT_EQ(Choice(done), c.Want);
    }
}

TEST(LeadChainServices, RuffableSuitAndDoublePlan)
{
    // North holds clubs (dealt without the king or ace) that South is
    // void in while holding trumps, four or more between the hands.
    NorthLeads("4s", 3, "KQ3.K54.QJ32.5", "A.QJ98..J9876");
    EXPECT_EQ(FirstRuffableSuitForPartner(), kClubs);
    NorthLeads("4s", 3, "KQ3.K54.AQ32.5", "A.QJ98..J9876");
    EXPECT_EQ(FirstRuffableSuitForPartner(), 0) << "North's clubs were dealt with the ace";
    NorthLeads("4s", 3, "KQ3.K54.QJ32.5", ".QJ98..J98765");
    EXPECT_EQ(FirstRuffableSuitForPartner(), 0) << "South has no trump to ruff with";

    // Hearts: North three to South's two; clubs the other way round; no
    // master in either and nothing played there.
    NorthLeads("4s", 0, "AKQ32.987.43.A32", "J54.65.987.KQJ54");
    AltPlanSeatSuit = TAltPlanRec{};
    PlanLeadF = false;
    EXPECT_TRUE(TwoWeakSuitsPlan());
    EXPECT_EQ(AltPlanSeatSuit.Seat, kSouth);
    EXPECT_EQ(AltPlanSeatSuit.Suit, kHearts);
    EXPECT_TRUE(PlanLeadF);
}

TEST(LeadRulesBFinessesAndSlamPlans, EarlyHonourSingletonWithTheHigherHonoursGone)
{
    struct Case {
        const char* Name;
        i32 Tricks;
        const char* South;
        const char* Want;
    } cases[] = {
        // North's singleton heart queen, South's king: only the ace is out.
        {"the king with partner", 1, "Q54.K32.AKQ6.76", "HQ"},
        // The king is out too: no lead here.
        {"the king out", 1, "Q54.J32.AKQ6.76", "none"},
        // The lead is an early one only.
        {"trick four", 3, "Q54.K32.AKQ6.76", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", c.Tricks, "AKJ3.Q.5432.432", c.South);
        bool done = false;
        ChainBFinesseAndSlamPlanRules(Values(c.Tricks), done);
        EXPECT_EQ(Choice(done), c.Want);
    }
}

TEST(LeadRulesBShortWeakSuit, ExactCountSecondLowestTrumpBeforeARuff)
{
    struct Case {
        const char* Name;
        i32 Margin;  // the side's tricks over its contract
        const char* South;
        const char* Want;
        bool Leave;
    } cases[] = {
        // One trump out, South's ace of trumps and ace of hearts: North
        // leads its second-lowest trump toward them and the section ends.
        {"exact count", 0, "AK4.AQJ9.76.2", "S3", true},
        {"a trick to spare", 1, "AK4.AQJ9.76.2", "none", false},
        // South's top heart is no sure winner: no ruff to reach.
        {"partner's hearts without the ace", 0, "AK4.QJ98.76.2", "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 3, "532..5432.AK2", c.South, 6);
        TrickMargin = c.Margin;
        bool done = false;
        const bool leave = ChainBShortWeakSuitAndSingletonRules(Values(3), done);
        EXPECT_EQ(Choice(done), c.Want);
        EXPECT_EQ(leave, c.Leave);
    }
}

TEST(LeadRulesBDummysLongSuit, LowInTheShortWeakSuitToPartnersBareAce)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 WeakSuit;
        const char* Want;
    } cases[] = {
        {"partner's bare ace", "J54.A.QJ9876.54", kHearts, "H2"},
        // With two hearts in the dummy, or no short weak suit, the section
        // closes with the trump rules: North's ace, king and queen lead
        // the ace.
        {"partner's ace second: the top trump", "J54.A2.QJ987.54", kHearts, "SA"},
        {"no short weak suit: the top trump", "J54.A.QJ9876.54", 0, "SA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 1, "AKQ3.J32.AK2.32", c.South);
        ShortWeakSuit = c.WeakSuit;
        bool done = false;
        ChainBDummysLongSuitInSlams(Values(1), done);
        EXPECT_EQ(Choice(done), c.Want);
    }
}

TEST(LeadRulesBClosing, TheTrumpCardWithOneTopTrumpOut)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
        bool HoldsThePlan;
    } cases[] = {
        // The ace of trumps is gone, the king is out: North's queen from
        // queen-jack over the dummy's ten.
        {"queen-jack", "QJ9.K3.AK2.32", "T87.A5.54.543", "SQ", true},
        // Queen-nine: the low trump.
        {"queen-nine", "Q93.K3.AK2.32", "JT8.A5.54.543", "S3", true},
        // The dummy holds the king: no top trump is out.
        {"the king with partner", "QJ9.K3.AK2.32", "K87.A5.54.543", "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 3, c.North, c.South);
        PlayedCards[kSpades][1].Rank = kAce;
        TrumpsPlayedEW = 1;
        SideTrumpLen = 9;
        bool done = false;
        ChainBClosingRules(Values(3), done);
        EXPECT_EQ(Choice(done), c.Want);
        EXPECT_EQ(PlanHoldF, c.HoldsThePlan);
    }
}

TEST(LeadRulesBClosing, KeepTheTrumpPlanInASlam)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        bool HoldsThePlan;
        i32 SuitAfter;
    } cases[] = {
        {"ace-king-queen of trumps", "6s", "AKQ.K3.AK2.32", true, kSpades},
        // The queen is out: the plan is not held and the suit led last
        // comes back.
        {"the queen out", "6s", "AK2.K3.AK2.32", false, kClubs},
        {"below the slam level", "4s", "AKQ.K3.AK2.32", false, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads(c.Contract, 3, c.North, "J98.A5.54.543");
        SideTrumpLen = 9;
        LongSuitMarksNS.Suits[kSpades].Marked = true;
        bool done = false;
        ChainBClosingRules(Values(3), done);
        EXPECT_FALSE(done) << "the rule never decides";
        EXPECT_EQ(PlanHoldF, c.HoldsThePlan);
        EXPECT_EQ(CurSuit, c.SuitAfter);
    }
}
