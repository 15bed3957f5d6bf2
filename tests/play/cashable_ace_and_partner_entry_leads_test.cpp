// The declaring side's third lead chain after its first rules: the block
// for an ace opposite partner's short holding, the late leads toward
// partner, the dummy's slam master suits and the block for a short honour
// holding in the side's long suit. North declares and is on lead; South is
// the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/both_hands_trumps_and_one_suit.h"
#include "play/lead_chains/entries.h"
#include "play/lead_chains/king_opposite_jack_nine_plan.h"
#include "play/lead_chains/long_master_suit_partner_void.h"
#include "play/lead_chains/long_master_suit_with_weak_suit.h"
#include "play/lead_chains/ruff_suit_partner_low_trumps.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/honour_doubleton_beside_queen_suit.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/partner_ruffs_plan_suit.h"
#include "play/predicates/plan_short_honour_suit_seven_fit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/solid_trumps_and_side_suit.h"
#include "play/predicates/suit_lead_services.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The last trick was led by North with the ace of clubs.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                 const std::string& east, i32 trumpsGone)
{
    NorthToLeadAfterAce(contract, tricks, north, south, east, trumpsGone, kClubs, false);
}

std::string Choice(bool done) { return NorthChoice(done); }

} // namespace

// North's ace of hearts over South's singleton, South holding trumps.
TEST(LeadRulesCAceBlock, CashesTheAceOrLeavesItToTheTrumpDrawing)
{
    struct Case {
        const char* Name;
        const char* Contract;
        i32 TrumpsGone;
        bool EastRuffedHearts;
        const char* Want;
    } cases[] = {
        {"game, trumps out: the ace", "4s", 0, false, "HA"},
        {"slam, trumps drawn: the ace", "6s", 5, false, "HA"},
        // The suit an opponent ruffed waits; nothing in the slam rules fits
        // a game, and the trump-drawing rules have the lead: the top trump.
        {"game, an opponent ruffed the suit", "4s", 0, true, "SK"},
        {"slam, trumps out, no slam play fits", "6s", 0, false, "SK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.Contract, 2, "KQJ2.A432.K32.32", "A543.5.AQJ4.5432", "...", c.TrumpsGone);
        RuffedBy(kEast, kHearts) = c.EastRuffedHearts;
        bool done = false;
        LeadRulesC(done);
        EXPECT_EQ(Choice(done), c.Want);
        if (std::string(c.Want) == "HA") {
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts) << "the suit run is the side's lead plan";
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(CurSuit, kHearts) << "the block works on the ace suit";
        } else {
            // The block hands the lead on without working on the ace suit; the
            // trump-drawing chain then moves the current suit as its rules say.
            EXPECT_NE(CurSuit, kHearts) << "the block leaves the ace suit when it does not cash";
        }
    }
}

TEST(LeadRulesCAceBlock, SlamAceOfASixCardAceKingSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Want;
    } cases[] = {
        // The queen, jack and ten are all out: the ace, and the suit planned.
        {"queen, jack and ten out", "AKQ2.AK5432.32.2", "HA"},
        // Otherwise the trump-drawing chain's ace-king block cashes the
        // A-K-Q of trumps.
        {"the side holds the queen", "AKQ2.AKQ432.32.", "SA"},
        {"five hearts only", "AKQ2.AK543.32.32", "SA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 1, c.North, "J543.5.AKQJ4.543", "...", 0);
        SolidTrumps = true;
        bool done = false;
        LeadRulesC(done);
        EXPECT_EQ(Choice(done), c.Want);
        if (std::string(c.Want) == "HA") {
            EXPECT_EQ(PlanSuits[0], kHearts);
            EXPECT_TRUE(PlanActiveF);
        } else {
            EXPECT_EQ(PlanSuits[0], 0) << "nothing is planned";
        }
    }
}

// A grand slam: the suit South is void in, the lead plan handed to South
// in the ace suit, the planned club suit dropped.
TEST(LeadRulesCAceBlock, GrandSlamLeadsTowardPartnersVoid)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
    } cases[] = {
        {"South's clubs topped by the ten", "J543.5.T98765.", "DA"},
        // South's jack of clubs can win a trick of its own: no hand-over;
        // the trump-drawing chain's partner-trump rules lead a low trump.
        {"South's clubs topped by the jack", "J543.5.J98765.", "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("7s", 2, "AKQ2.A432..AK32", c.South, "...", 0);
        SolidTrumps = true;
        PlanSuits[0] = kClubs;
        PlanActiveF = true;
        PlanHoldF = true;
        bool done = false;
        LeadRulesC(done);
        EXPECT_EQ(Choice(done), c.Want);
        if (std::string(c.Want) == "DA") {
            EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts) << "the ace suit, not the suit led";
            EXPECT_TRUE(LeadPlan.DeclMark);
            EXPECT_EQ(PlanSuits[0], 0);
            EXPECT_FALSE(PlanActiveF);
            EXPECT_FALSE(PlanHoldF);
        } else {
            EXPECT_EQ(PlanSuits[0], kClubs) << "the plan stays";
        }
    }
}

TEST(LongMasterSuitPartnerVoid, FindsTheLongMasterSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 Found;
    } cases[] = {
        {"five hearts to the ace, partner void", "K2.AK432.32.32", "A43..AK54.5432", kHearts},
        {"four hearts only", "K2.AK43.32.32", "A43..AK54.5432", 0},
        {"the king on top, the ace out", "K2.KQJ32.32.32", "A43..AK54.5432", 0},
        {"partner holds a heart", "K2.AK432.32.32", "A43.5.AK54.5432", 0},
        {"partner holds no trump", "K2.AK432.32.32", "..AK54.5432", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 4, c.North, c.South, ".Q..", 10);
        ChosenSuit = 0;
        EXPECT_EQ(FindLongMasterSuitPartnerVoid() ? ChosenSuit : 0, c.Found);
        EXPECT_EQ(CurSuit, kClubs) << "the suit cursor comes back";
    }
}

TEST(LeadRulesCPartnerEntries, CashesTheLongMasterSuitWithTrumpsDrawn)
{
    struct Case {
        const char* Name;
        i32 TrumpsGone;
        const char* Want;
    } cases[] = {
        {"trumps drawn", 8, "HA"},
        // Trumps out: the trump-drawing chain's ace-king block cashes the
        // A-K of hearts all the same.
        {"trumps out", 0, "HA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 4, "K2.AK432.32.32", "A43..AK54.5432", ".Q..", c.TrumpsGone);
        bool done = false;
        LeadRulesC(done);
        EXPECT_EQ(Choice(done), c.Want);
    }
}

// North's K-Q of hearts, the side's long suit dealt A-K-Q, opposite South's
// five with no other way to South's hand.
TEST(LeadRulesCShortHonours, PlaysAroundTheShortHonours)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        bool EastOutOfTrumps;
        const char* Want;
        i32 PlanSuit;
    } cases[] = {
        // Partner's lone low trump is no way across once the trumps are drawn.
        {"trumps drawn: the top of the honours", "AKQJ.KQ.5432.43", "5.A5432.7654.765", 8, false, "HK", 0},
        // Two trumps each way: the plan is trumps with a ruff to come, and
        // the trump-drawing rules have the lead: the top trump.
        {"two trumps or more each: a ruffing plan", "KQ32.KQ.5432.432", "AJ5.A5432.765.76", 0, false, "SK",
         kSpades},
        {"partner's winning doubleton trump: the top trump", "KQ32.KQ.5432.432", "AJ.A5432.765.765", 0, false, "SK",
         0},
        // One trump out and the left-hand opponent has none: no lead here.
        {"the last trump over partner", "K.KQ.65432.5432", "AJ5.A5432.765.76", 8, true, "none", 0},
        {"the last trump somewhere: the top of the honours", "K.KQ.65432.5432", "AJ5.A5432.765.76", 8, false, "HK",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, c.North, c.South, "...", c.TrumpsGone);
        MarkLongSuit(kHearts);
        ShowedOutOf(kEast, kSpades) = c.EastOutOfTrumps;
        bool done = false;
        LeadRulesC(done);
        EXPECT_EQ(Choice(done), c.Want);
        EXPECT_EQ(PlanSuits[0], c.PlanSuit);
        EXPECT_EQ(RuffPlanF, c.PlanSuit != 0);
        if (std::string(c.Want) == "SK" && c.PlanSuit == 0) {  // the top trump of this block, not the trump drawing's
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts) << "the honour suit waits in the lead plan";
        }
    }
}

TEST(SolidTrumpsAndSideSuit, LongSolidTrumpsBesideASolidSideSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Want;
    } cases[] = {
        {"the leader's seven trumps and A-K-Q-J-10", "AKQJ432.AKQJT.2.", "5.5432.5432.5432", true},
        {"no ten fifth in the side suit", "AKQJ432.AKQJ2.2.", "5.5432.5432.5432", false},
        {"the jack of trumps not fourth", "AKQ5432.AKQJT.2.", "J.5432.5432.5432", false},
        {"six trumps only", "AKQJ32.AKQJT.32.", "5.5432.5432.5432", false},
        {"partner's trumps and partner's side suit", "5.5432.5432.5432", "AKQJ432.AKQJT.2.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 0, c.North, c.South, "...", 0);
        EXPECT_EQ(SolidTrumpsAndSideSuit(), c.Want);
    }
}

TEST(PartnerRuffsPlanSuit, HoldsThePlanWhenPartnerCanRuffIt)
{
    struct Case {
        const char* Name;
        const char* Contract;
        i32 Margin;
        bool Active;
        const char* South;
        i32 TrumpsGone;
        bool Want;
    } cases[] = {
        {"a slam with a trick to spare", "6s", 1, true, "A543..AK543.5432", 0, true},
        {"a game", "4s", 1, true, "A543..AK543.5432", 0, false},
        {"no trick to spare", "6s", 0, true, "A543..AK543.5432", 0, false},
        {"the plan no longer runs", "6s", 1, false, "A543..AK543.5432", 0, false},
        {"partner holds a heart", "6s", 1, true, "A543.5.AK54.5432", 0, false},
        {"the trumps are drawn", "6s", 1, true, "A543..AK543.5432", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.Contract, 2, "KQJ2.A432.K32.32", c.South, "...", c.TrumpsGone);
        PlanSuits[0] = kHearts;
        PlanActiveF = c.Active;
        TrickMargin = c.Margin;
        EXPECT_EQ(PartnerRuffsPlanSuit(), c.Want);
        EXPECT_EQ(PlanHoldF, c.Want) << "the plan is held only on yes";
    }
}

TEST(PlanShortHonourSuitSevenFit, PlansTheShortHonourSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Marked;  // hearts marked as the side's long suit
        i32 Want;
    } cases[] = {
        {"A-K and four more opposite a doubleton", "KQ2.AK5432.32.2", "A543.Q5.5432.543", false, kHearts},
        {"both tops the king or better", "KQ2.A65432.32.2", "A543.K5.5432.543", false, kHearts},
        {"the side's marked long suit", "KQ2.AK5432.32.2", "A543.Q5.5432.543", true, 0},
        {"partner holds three", "KQ2.AK543.32.32", "A543.Q54.543.543", false, 0},
        {"six cards between the hands", "KQ2.AK543.432.2", "A543.Q.5432.5432", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, "...", 0);
        if (c.Marked) MarkLongSuit(kHearts);
        const bool found = PlanShortHonourSuitSevenFit();
        EXPECT_EQ(found ? ChosenSuit : 0, c.Want);
        EXPECT_EQ(PlanSuits[0], c.Want);
        EXPECT_EQ(PlanActiveF, found);
        if (found) {
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(LeadPlan.DeclSuit, c.Want);
        }
        EXPECT_EQ(CurSuit, kClubs) << "the suit cursor comes back";
    }
}

TEST(ChosenSuitLongTrumpsSafe, NeedsTheTrumpJackAndTenOrAllTrumps)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 TrumpsGone;
        bool Want;
    } cases[] = {
        {"the jack and ten with the side", "KQJT.AK54.32.432", 0, true},
        {"the ten out", "KQJ2.AK54.32.432", 0, false},
        {"the ten out but every trump drawn", "KQJ2.AK54.32.432", 7, true},
        {"three hearts dealt to the leader", "KQJT2.AK5.32.432", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, "A5.Q32.5432.5432", "...", c.TrumpsGone);
        ChosenSuit = kHearts;
        EXPECT_EQ(ChosenSuitLongTrumpsSafe(), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(PlanKingOppositeJackNineSuit, PlansTheSuitWithATrumpRuffPlan)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 Seat;  // the lead plan's seat, 0 when nothing is found
    } cases[] = {
        {"the leader's A-K against J-9-8", "AKQ2.AK43.432.32", "J543.J982.A5.654", kNorth},
        {"partner's A-K against the leader's J-9-8", "AKQ2.J982.432.32", "J543.AK43.A5.654", kSouth},
        {"the ten with the side", "AKQ2.AKT3.432.32", "J543.J982.A5.654", 0},
        {"three cards opposite", "AKQ2.AK4.5432.32", "J543.J982.A5.654", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, "...", 0);
        EXPECT_EQ(PlanKingOppositeJackNineSuit(), c.Seat != 0);
        EXPECT_EQ(LeadPlan.DeclSeat, c.Seat);
        if (c.Seat != 0) {
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
            EXPECT_TRUE(LeadPlan.DeclMark);
            EXPECT_TRUE(PlanHoldF);
            EXPECT_TRUE(RuffPlanF);
            EXPECT_EQ(PlanSuits[0], kSpades);
        }
        EXPECT_EQ(ChosenSuit, 0) << "no suit is chosen";
        EXPECT_EQ(CurSuit, kClubs);
    }
}

// Solid trumps marked as the side's long suit, the king of hearts facing
// J-9-8: the plan is set for the later rules, which choose the card.
TEST(LeadRulesCSolidTrumps, PlansTheKingOppositeJackNineForTheLaterRules)
{
    struct Case {
        const char* Name;
        bool Advanced;
        const char* South;
        bool Planned;
        // The trump-drawing rules lead: low from A-K-Q toward partner's
        // jack, or with partner out of trumps their ace-king block cashes
        // the A-K-Q.
        bool Decided;
    } cases[] = {
        // The plan set, the later rules lead its top trump.
        {"Advanced play, partner with trumps", true, "J543.J982.A5.654", true, true},
        {"below Advanced play", false, "J543.J982.A5.654", false, true},
        {"partner out of trumps", true, ".J982.A54.65432", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "AKQ2.AK43.432.32", c.South, "...", 0);
        MarkLongSuit(kSpades);
        SolidTrumps = true;
        Prefs.Advanced = c.Advanced;
        bool done = false;
        LeadRulesC(done);
        EXPECT_EQ(done, c.Decided);
        EXPECT_EQ(LeadPlan.DeclSuit, c.Planned ? kHearts : 0);
        EXPECT_EQ(RuffPlanF, c.Planned);
        EXPECT_EQ(PlanSuits[0], c.Planned ? kSpades : 0);
    }
}

TEST(HonourDoubletonBesideQueenSuit, FindsTheDoubletonBesideTheQueenSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Found;
    } cases[] = {
        {"K-J opposite the ace, partner's K-Q in clubs", "AK32.KJ.432.5432", "Q5.A543.KQ54.765", true},
        {"partner's clubs without the queen second", "AK32.KJ.432.5432", "Q5.A543.K654.765", false},
        {"North's second heart below the jack", "AK32.K2.432.5432", "Q5.A543.KQ54.765", false},
        {"the side holds the ace, king and queen", "AK32.KQ.432.5432", "Q5.A543.KQ54.765", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, "...", 0);
        EXPECT_EQ(FindHonourDoubletonBesideQueenSuit(), c.Found);
        EXPECT_EQ(ChosenSuit, c.Found ? kHearts : 0);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(BothHandsTrumpsAndOneSuit, EachHandTrumpsAndADifferentSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Want;
    } cases[] = {
        {"hearts beside clubs", "Q54..65.", true},
        {"the same side suit", "Q54.65..", false},
        {"the queen of trumps out", "J54..65.", false},
        {"partner with two side suits", "Q54..6.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 7, "AK2.AK3..", c.South, "...", 0);
        EXPECT_EQ(BothHandsTrumpsAndOneSuit(), c.Want);
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, kHearts) << "the leader's side suit";
        }
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(LongMasterSuitWithWeakSuit, PlansTheLongMasterSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 Weak;
        bool Want;
    } cases[] = {
        {"the weak suit's master out", "A543.5.QJ2.7654", kClubs, true},
        {"partner holds two hearts", "A543.54.QJ2.765", kClubs, false},
        {"the side holds the weak suit's ace", "A543.5.AJ2.7654", kClubs, false},
        {"no weak suit", "A543.5.QJ2.7654", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, "K2.AKQ32.543.32", c.South, "...", 0);
        MarkLongSuit(kHearts);
        ShortWeakSuit = c.Weak;
        CurSuit = kHearts;
        EXPECT_EQ(LongMasterSuitWithWeakSuit(), c.Want);
        EXPECT_EQ(LeadPlan.DeclSuit, c.Want ? kHearts : 0);
        EXPECT_EQ(LeadPlan.DeclSeat, c.Want ? kNorth : 0);
        EXPECT_EQ(ChosenSuit, 0) << "no suit is chosen";
        EXPECT_EQ(CurSuit, kHearts);
    }
}

TEST(RuffSuitPartnerLowTrumps, FindsTheSuitPartnerRuffsLow)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 TrumpsGone;
        bool EastOutOfHearts;
        bool Found;
    } cases[] = {
        {"low trumps opposite K-Q-x", "532..AKQ54.76543", 0, false, true},
        {"partner's trumps too good to ruff low", "QJ2..AKQ54.76543", 0, false, false},
        {"the same trumps once every trump is drawn", "QJ2..AKQ54.76543", 7, false, true},
        {"an opponent out of the suit", "532..AKQ54.76543", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // East's ace of hearts covers the king, and the queen is the master.
        NorthToLead("4s", 1, "AK2.KQ2.5432.432", c.South, ".A..", c.TrumpsGone);
        ShowedOutOf(kEast, kHearts) = c.EastOutOfHearts;
        EXPECT_EQ(FindRuffSuitPartnerLowTrumps(), c.Found);
        EXPECT_EQ(ChosenSuit, c.Found ? kHearts : 0);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

// Late in the play, each hand down to trumps and one side suit: the
// leader plays its side suit, the top card when it is the master and the
// lowest when it is not.
TEST(LeadRulesCPlanBlock, LateSideSuitWhenBothHandsHoldOneSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Want;
    } cases[] = {
        {"the master on top", "AK2.AK3..", "HA"},
        {"the ace out", "AK2.KQ3..", "H3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 7, c.North, "Q54..65.", "...", 0);
        MarkLongSuit(kSpades);
        bool done = false;
        LeadRulesC(done);
        EXPECT_EQ(Choice(done), c.Want);
    }
}
