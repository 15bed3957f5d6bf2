// The declaring side's third lead chain, the block for the leader's second
// five-card suit: the leads from that suit toward partner, the slam leads
// tried when they leave the lead open, the hand-over to drawing trumps and
// the single trump that replaces the suit's lead. North declares spades
// with solid trumps marked as the side's long suit and is on lead at trick
// 2; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_chains/other_five_card_suit_leads.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/notrump/entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Nothing played but the last trick's lead (North's ace of diamonds, not
// counted); the opponents bid no suit, the trumps are solid and marked
// long, and the dummy was dealt no void.
void NorthLeadsAtTrickTwo(const char* contract, const std::string& north, const std::string& south)
{
    NorthToLeadAfterAce(contract, 1, north, south, "...", 0, kDiamonds, false);
    // The dealt shape the trick loop counts for the seat on play.
    CountSuitLengths();
    Auction.LastSuitNS = Auction.LastSuitEW = ' ';
    SolidTrumps = true;
    const i32 t = DealState.TrumpSuit;
    MarkLongSuit(t);
    DummyShape.SpadeLen = DummyShape.HeartLen = DummyShape.ClubLen = DummyShape.DiamondLen = 3;
}

// Runs the block: "-" when it was not entered, else the card chosen.
std::string RunBlock()
{
    bool done = false;
    const TChainCValues v{TrumpsAllAccounted(), kSouth, CardsPlayedBy(kNorth), DealState.TrumpSuit};
    if (!ChainCSecondFiveCardSuitBlock(v, done)) return "-";
    return NorthChoice(done);
}

} // namespace

// North's second suit is hearts (six spades, five hearts).
TEST(SecondFiveCardSuitRules, LeadsTheSecondSuitTowardPartnersWinner)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        // Partner's ace-queen: the low card, so partner's queen can win.
        {"low toward partner's ace-queen", "AKQ432.K5432.2.", "J765.AQ6.87.543", "H2"},
        // Partner's ace two ranks over the leader's queen: the queen.
        {"the queen under partner's ace", "AKQ432.Q5432.2.", "J765.A76.87.543", "HQ"},
        // Partner's winner is the king under the leader's ace: no lead from
        // this suit, and nothing else fits.
        {"the suit not headed by partner's winner", "AKQ432.J5432.2.", "J765.Q76.87.543", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAtTrickTwo("4s", c.North, c.South);
        CurSuit = kClubs;
        bool done = false;
        SecondFiveCardSuitRules(done);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(CurSuit, kClubs) << "the suit cursor comes back";
    }
}

// Partner void in the second suit (clubs) and the leader's king of hearts
// under partner's ace: the low heart toward the ace.
TEST(SecondFiveCardSuitRules, LowTowardPartnersAceOverTheLeadersKing)
{
    NorthLeadsAtTrickTwo("4s", "A.KQJ432.AK543.", "KQJT987.A5..654");
    bool done = false;
    SecondFiveCardSuitRules(done);
    EXPECT_EQ(NorthChoice(done), "H2");
}

// Hearts, North's second suit, marked as the side's long suit under
// partner's ace: led when North is void in the plan suit partner holds and
// keeps trumps to ruff it.
TEST(SecondFiveCardSuitRules, TheMarkedSecondSuitBesideTheRuffingPlan)
{
    struct Case {
        const char* Name;
        i32 PlanSuit;
        const char* Want;
    } cases[] = {
        {"void in the plan suit: low heart", kDiamonds, "H2"},
        {"the plan suit in hand", kClubs, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAtTrickTwo("4s", "AKQ432.Q5432.2.", "J765.A76.87.543");
        MarkLongSuit(kHearts);
        PlanSuits[0] = c.PlanSuit;
        bool done = false;
        SecondFiveCardSuitRules(done);
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}

// Partner's singleton heart under North's K-x-x-x-x, the second suit: low
// toward it when it is the ace. (With the K-Q North would hold two winners
// of its own there, and the low lead is not made.)
TEST(SecondFiveCardSuitRules, LowTowardPartnersSingletonWinner)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
    } cases[] = {
        {"partner's bare ace", "765.A.9876.5432", "H2"},
        {"partner's bare jack", "765.J.9876.5432", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAtTrickTwo("4s", "AKQ432.K5432.2.", c.South);
        bool done = false;
        SecondFiveCardSuitRules(done);
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}

TEST(LeadRulesCSecondSuitBlock, EnteredOnlyEarlyWithTheOpponentsSilent)
{
    struct Case {
        const char* Name;
        i32 Tricks;
        WideChar OppsLastSuit;
        bool Solid;
        bool Entered;
    } cases[] = {
        {"trick 2, no suit bid", 1, ' ', true, true},
        {"trick 3", 2, ' ', true, true},
        {"trick 4", 3, ' ', true, false},
        {"the opponents bid hearts", 1, 'h', true, false},
        {"trumps not solid", 1, ' ', false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAtTrickTwo("4s", "AKQ432.K5432.2.", "J765.AQ6.87.543");
        for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = c.Tricks;
        Auction.LastSuitEW = c.OppsLastSuit;
        SolidTrumps = c.Solid;
        EXPECT_EQ(RunBlock() != "-", c.Entered);
    }
}

// The second suit's lead chosen first, then the block's later rules.
TEST(LeadRulesCSecondSuitBlock, TheSecondSuitsLeadOrTheRulesAfterIt)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        {"the second suit's low card stands", "AKQ432.K5432.2.", "J765.AQ6.87.543", "H2"},
        // Nothing fits: the trump-drawing rules have the lead (the low trump
        // from A-K-Q-third toward partner's jack), and the block still ends
        // the chain.
        {"no lead: the trump drawing", "AKQ432.J5432.2.", "J765.Q76.87.543", "S2"},
        // One trump opposite seven with every top trump: the lone trump
        // replaces the low heart the second-suit rules chose.
        {"the single trump replaces the lead", "A.KQJ432.AK543.", "KQJT987.A5..654", "SA"},
        {"without the trump ten the heart stands", "A.KQJ432.AK543.", "KQJ9876.A5..654", "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAtTrickTwo("4s", c.North, c.South);
        EXPECT_EQ(RunBlock(), c.Want);
    }
}

// A small slam: the club ace is a master South can ruff.
TEST(LeadRulesCSecondSuitBlock, SlamLowFromTheMasterSuitPartnerRuffs)
{
    struct Case {
        const char* Name;
        bool DummyVoid;
        const char* Want;
    } cases[] = {
        {"the dummy dealt a void: low club", true, "C3"},
        // The rules after it do not fit either: the trump drawing, low from
        // A-K-Q-third toward partner's jack.
        {"the dummy dealt no void", false, "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAtTrickTwo("6s", "AKQ432.2.A6543.", "J65.87654..9876");
        if (c.DummyVoid) DummyShape.ClubLen = 0;
        EXPECT_EQ(RunBlock(), c.Want);
        if (c.DummyVoid) {
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
            EXPECT_TRUE(LeadPlan.DeclMark);
            EXPECT_EQ(PlanSuits[0], kClubs);
            EXPECT_TRUE(PlanActiveF);
        }
    }
}

// A grand slam with nine trumps: North's K-Q to six opposite partner's
// A-J-T, North void in diamonds. The second suit's low heart toward
// partner's ace-queen gives way to the lowest trump when partner is to
// lead diamonds for North to ruff.
TEST(LeadRulesCSecondSuitBlock, GrandSlamLowestTrumpForThePlannedRuff)
{
    struct Case {
        const char* Name;
        const char* Contract;
        bool Marked;
        const char* Want;
    } cases[] = {
        {"the ruff planned: the lowest trump", "7s", true, "S2"},
        {"the plan not marked: the heart stands", "7s", false, "H2"},
        {"a small slam: the heart stands", "6s", true, "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeadsAtTrickTwo(c.Contract, "KQ5432.K5432.2.", "AJT.AQ6.876.432");
        LeadPlan.DeclSeat = kSouth;
        LeadPlan.DeclSuit = kDiamonds;
        LeadPlan.DeclMark = c.Marked;
        PlanSuits[0] = kDiamonds;
        PlanActiveF = true;
        EXPECT_EQ(RunBlock(), c.Want);
    }
}
