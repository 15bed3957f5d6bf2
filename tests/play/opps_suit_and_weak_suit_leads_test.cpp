// The declaring side's third lead chain: the low card in the opponents'
// suit partner is void in, the trump leads toward partner's short trumps,
// the block for the leader's singleton honour opposite partner's long suit,
// and the low card in the side's short weak suit. North declares spades and
// is on lead; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_chains/other_five_card_suit_leads.h"
#include "play/predicates/other_master_suit.h"
#include "play/lead_chains/side_winner_tests.h"
#include "play/predicates/notrump_winner_tests.h"
#include "play/lead_chains/trump_lead_plans.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/partner_fit_finders.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North led the ace of diamonds to the last trick (not counted); nothing
// else played but the opponents' `trumpsGone` highest trumps. The
// opponents agreed no suit; SideTrumpLen is the side's trumps in hand.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                 i32 trumpsGone)
{
    NorthToLeadAfterAce(contract, tricks, north, south, "...", trumpsGone, kDiamonds, false);
    AgreedStrainNS = AgreedStrainEW = 'b';
}

// Solid trumps marked as the side's long suit.
void SolidLongTrumps()
{
    SolidTrumps = true;
    MarkLongSuit(DealState.TrumpSuit);
}

// Runs the group: "-" when none of its rules fired, else the card chosen.
std::string RunGroup()
{
    bool done = false;
    const TChainCValues v{TrumpsAllAccounted(), kSouth, CardsPlayedBy(kNorth), DealState.TrumpSuit};
    if (!ChainCOppsSuitAndWeakSuitLeads(v, done)) return "-";
    return NorthChoice(done);
}

} // namespace

// East-West agreed hearts; South is void there and North holds a master.
TEST(LeadRulesCOppsSuit, LowInTheirSuitForPartnerToRuff)
{
    struct Case {
        const char* Name;
        const char* North;
        bool EastShowedOut;
        const char* Want;
    } cases[] = {
        {"small hearts: the lowest", "AKQ2.872.A32.32", false, "H2"},
        {"the heart ten on top", "AKQ2.T72.A32.32", false, "-"},
        {"an opponent showed out of hearts", "AKQ2.872.A32.32", true, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, "JT98..65432.654", 0);
        SolidLongTrumps();
        AgreedStrainEW = 'h';
        SideTrumpLen = 9;
        ShowedOutOf(kEast, kHearts) = c.EastShowedOut;
        EXPECT_EQ(RunGroup(), c.Want);
    }
}

// Trumps A-x-x opposite K-Q-J-T-x, hearts A-K to six opposite partner's
// queen doubleton with the jack out.
TEST(TrumpLeadPlans, LowTrumpTowardPartnersShortHonour)
{
    struct Case {
        const char* Name;
        const char* South;
        bool TrumpPlayed;
        bool Found;
    } cases[] = {
        {"queen doubleton opposite", "KQJT4.Q7.5432.4", false, true},
        {"partner's three hearts", "KQJT4.Q76.543.4", false, false},
        {"partner's heart the jack", "KQJT4.J7.5432.4", false, false},
        {"a trump already played", "KQJT4.Q7.5432.4", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, "A32.AK5432.32.2", c.South, 0);
        if (c.TrumpPlayed) SetPlayed("9...", kEast);
        PlanSuits[0] = kClubs;
        EXPECT_EQ(PlanTrumpLeadToShortHonour(), c.Found);
        EXPECT_EQ(ChosenSuit, c.Found ? kSpades : ChosenSuit);
        EXPECT_EQ(LeadPlan.DeclSeat, c.Found ? kSouth : 0);
        EXPECT_EQ(LeadPlan.DeclSuit, c.Found ? kSpades : 0);
        EXPECT_EQ(PlanSuits[0], c.Found ? kHearts : kClubs) << "the plan suit comes back when it fails";
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

TEST(LeadRulesCTrumpLeads, LowTrumpOrTopTrumpTowardPartnersShortTrumps)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool OwnTrumpPlan;
        const char* Want;
    } cases[] = {
        // Eight trumps with the side's hearts to run: the low trump.
        {"low trump toward the queen doubleton", "A32.AK5432.32.2", "KQJT4.Q7.5432.4", false, "S2"},
        // The leader's own trump plan over partner's queen doubleton.
        {"the plan's top trump over Q-x", "AKJ2.5432.A32.32", "Q5.A76.K654.654", true, "SA"},
        // Partner's bare queen has no card under it to block.
        {"the plan's top trump over a bare queen", "AKJ2.5432.A32.32", "Q.A876.K654.654", true, "SA"},
        {"no plan of the leader's", "AKJ2.5432.A32.32", "Q5.A76.K654.654", false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, 0);
        SolidLongTrumps();
        if (c.OwnTrumpPlan) {
            LeadPlan.DeclSeat = kNorth;
            LeadPlan.DeclSuit = kSpades;
        }
        EXPECT_EQ(RunGroup(), c.Want);
    }
}

// North's singleton heart king opposite South's A-Q to five; the
// opponents keep two low trumps and West has shown out of trumps.
TEST(LeadRulesCSingletonHonourBlock, MasterElsewhereElseTheSingleton)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Want;
        i32 PlannedSeat;
    } cases[] = {
        {"no master elsewhere: the king", "T98.K.5432.6543", "HK", 0},
        // A lone ace is a master with one winner: the singleton's suit
        // becomes the leader's lead plan.
        {"the diamond ace", "T98.K.5432.A543", "DA", kNorth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, "AKQ.AQJ54.87.72", 5);
        SolidLongTrumps();
        ShowedOutOf(kWest, kSpades) = true;
        EXPECT_EQ(RunGroup(), c.Want);
        EXPECT_EQ(PlanSuits[0], kHearts);
        EXPECT_TRUE(PlanActiveF);
        EXPECT_EQ(LeadPlan.DeclSeat, c.PlannedSeat);
        EXPECT_EQ(LeadPlan.DeclSuit, c.PlannedSeat != 0 ? kHearts : 0);
    }
}

// Nine trumps with every top honour, partner's small; South is void in
// diamonds, the side's short weak suit.
TEST(LeadRulesCWeakSuit, LowInTheWeakSuitPartnerCanRuff)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 WeakSuit;
        const char* Want;
        bool Planned;
    } cases[] = {
        {"three small diamonds: low, and the plan", "AKQJT.8.543.432", "9876.AQ76.AKQ2.", kDiamonds, "D2", true},
        // The leader's last diamond: the lead without the plan.
        {"the last diamond: no plan", "AKQJT.86.5432.2", "9876.AQ7.AKQ2.", kDiamonds, "D2", false},
        {"partner's trumps headed by the ten", "AKQJ2.8.543.432", "T876.AQ76.AKQ2.", kDiamonds, "-", false},
        {"the weak suit is clubs", "AKQJT.8.543.432", "9876.AQ76.AKQ2.", kClubs, "-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, 0);
        ShortWeakSuit = c.WeakSuit;
        EXPECT_EQ(RunGroup(), c.Want);
        EXPECT_EQ(PlanSuits[0], c.Planned ? kDiamonds : 0);
        EXPECT_EQ(LeadPlan.DeclSuit, c.Planned ? kDiamonds : 0);
    }
}

TEST(SideWinnerTests, ChosenSuitHasSideWinner)
{
    struct Case {
        const char* Name;
        i32 Suit;
        bool Want;
    } cases[] = {
        {"the leader's ace", kSpades, true},
        {"partner's ace over the leader's king", kHearts, true},
        {"neither hand's top wins", kClubs, false},
        {"the leader void there", kDiamonds, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, "AK32.K32.Q5432.", "QJ54.A54.J6.7654", 0);
        ChosenSuit = c.Suit;
        EXPECT_EQ(ChosenSuitHasSideWinner(), c.Want);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

// Neither hand holds a diamond; the opponents have won `theirs` tricks.
TEST(SideWinnerTests, OpponentsSuitThreatensTheDefeat)
{
    struct Case {
        const char* Name;
        const char* Contract;
        i32 Theirs;
        i32 DiamondsGone;
        bool BothShowedOut;
        bool Want;
    } cases[] = {
        {"4s: thirteen diamonds out", "4s", 0, 0, false, true},
        {"4s: ten gone, none won", "4s", 0, 10, false, true},
        {"4s: eleven gone, none won", "4s", 0, 11, false, false},
        {"4s: eleven gone, one won", "4s", 1, 11, false, true},
        {"both opponents showed out", "4s", 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.Contract, 2, "AK32.K32.Q5432.", "QJ54.A54.J76.", 0);
        PlayCounts.TricksNS = 2 - c.Theirs;
        for (i32 k = 1; k <= c.DiamondsGone; ++k) PlayedCards[kDiamonds][k] = TCardRec{kAce + 1 - k, kDiamonds};
        ShowedOutOf(kEast, kDiamonds) = ShowedOutOf(kWest, kDiamonds) = c.BothShowedOut;
        EXPECT_EQ(OppsCanRunSuitWeLack(), c.Want);
    }
}

TEST(OtherMasterSuit, FirstMasterSuitPassingOverTheSuitInHand)
{
    struct Case {
        const char* Name;
        i32 InHand;
        bool Skip;
        i32 Want;
    } cases[] = {
        {"the trump ace first", kHearts, true, kSpades},
        {"the trump suit in hand passed over", kSpades, true, kClubs},
        {"the suit in hand counts without the skip", kSpades, false, kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, "A432.Q32.A543.2", "KQJ5.A54.J6.7654", 0);
        CurSuit = c.InHand;
        ChosenSuit = 0;
        EXPECT_TRUE(FindOtherMasterSuit(c.Skip));
        EXPECT_EQ(ChosenSuit, c.Want);
        EXPECT_EQ(CurSuit, c.InHand);
    }
}

// Clubs: partner's A-K-Q to four over the leader's nine second.
TEST(PartnerFitFinders, PartnersAKQOverTheLeadersNineWithTheJackOut)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Found;
    } cases[] = {
        {"T-9-2 opposite A-K-Q-5", "AKQ2.J32.T92.32", "J543.T54.AKQ5.4", true},
        {"the leader's second club the eight", "AKQ2.J32.T82.32", "J543.T54.AKQ5.4", false},
        {"the leader holds the jack", "AKQ2.J32.J92.32", "T543.T54.AKQ5.4", false},
        {"partner's A-K-Q bare", "AKQ2.J32.T92.32", "J543.T543.AKQ.4", false},
        {"eight clubs together", "AKQ2.J3.T942.32", "J543.T54.AKQ5.4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, 0);
        ChosenSuit = 0;
        EXPECT_EQ(FindPartnerAKQNineJackOut(), c.Found);
        EXPECT_EQ(ChosenSuit, c.Found ? kClubs : 0);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

// Hearts lack the master in both hands: the ten of clubs toward partner's
// A-K-Q for the finesse against the jack.
TEST(LeadRulesCFinesseLeads, TopTowardPartnersAKQWithTheJackOut)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Want;
    } cases[] = {
        {"the ten of clubs", "AKQ2.J32.T92.32", "CT"},
        {"the leader's second club the eight", "AKQ2.J32.T82.32", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, "J543.T54.AKQ5.4", 0);
        SolidTrumps = true;
        EXPECT_EQ(RunGroup(), c.Want);
    }
}

// A small slam at trick 2 with ten trumps and every top honour; diamonds
// are the short weak suit, the side's hearts are marked long, and a short
// suit holds one winner.
TEST(LeadRulesCWeakSuit, SixLevelTopOfTheWeakSuitWithTenTrumps)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 DiamondsGone;
        const char* Want;
    } cases[] = {
        // Each hand a small singleton with four diamonds gone.
        {"singletons, four gone", "AKQJT2.AK2.A5.5", "98765.Q543.Q6.6", 4, "D5"},
        {"singletons, three gone", "AKQJT2.AK2.A5.5", "98765.Q543.Q6.6", 3, "-"},
        // A doubleton each under the leader's ace, none played.
        {"doubletons under the ace", "AKQJT2.AK32..A5", "9876.Q54.432.Q6", 0, "DA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 1, c.North, c.South, 0);
        for (i32 k = 1; k <= c.DiamondsGone; ++k) PlayedCards[kDiamonds][k] = TCardRec{kAce + 1 - k, kDiamonds};
        ShortWeakSuit = kDiamonds;
        MarkLongSuit(kHearts);
        const bool fired = std::string(c.Want) != "-";
        EXPECT_EQ(RunGroup(), c.Want);
        EXPECT_EQ(PlanSuits[0], fired ? kDiamonds : 0);
        EXPECT_EQ(LeadPlan.DeclSuit, fired ? kDiamonds : 0);
    }
}

// A small slam at trick 2, North dealt four trumps and Q-x-x of diamonds,
// the short weak suit, with a lone master in hearts.
TEST(LeadRulesCWeakSuit, SixLevelLowInTheWeakSuitEndsTheChainEvenWithoutACard)
{
    struct Case {
        const char* Name;
        bool DiamondsGone;
        const char* Want;
    } cases[] = {
        {"low diamond, and the plan", false, "D2"},
        // North no longer holds the diamonds it was dealt: nothing is
        // chosen, and the group still ends the chain.
        {"no diamond left", true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 1, "AKQJ.A32.43.Q32", "T987.54.AKQ6.J5", 0);
        ShortWeakSuit = kDiamonds;
        if (c.DiamondsGone) Hands[kNorth][kDiamonds] = {};
        EXPECT_EQ(RunGroup(), c.Want);
        EXPECT_EQ(PlanSuits[0], c.DiamondsGone ? 0 : kDiamonds);
    }
}

// One low trump out under the side's top trumps: low toward partner's
// K-T-x of hearts, seven between the hands, for the finesse.
TEST(LeadRulesCFinesseLeads, LowTowardPartnersKingForTheFinesse)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
    } cases[] = {
        {"partner's K-T-8", "JT98.KT8.765.54", "H2"},
        {"partner's third heart the six", "JT98.KT6.765.54", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, "AKQ2.9732.A3.32", c.South, 4);
        SolidTrumps = true;
        const bool fired = std::string(c.Want) != "-";
        EXPECT_EQ(RunGroup(), c.Want);
        EXPECT_EQ(FinesseSuit, fired ? kHearts : 0);
        EXPECT_EQ(LeadPlan.DeclSuit, fired ? kHearts : 0);
    }
}
