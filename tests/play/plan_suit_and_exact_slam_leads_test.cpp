// The declaring side's third lead chain, its last late rules: the plan suit
// partner ruffs, the balanced-hand slam leads, the early slam plans, the
// last six- and seven-level positions and the final hand-over to the
// trump-drawing rules. North is on lead; South is its partner.
#include <gtest/gtest.h>

#include <string>

#include "core/evaluation.h"
#include "core/play_state.h"
#include "play/lead_chains/slam_ruff_and_plan_leads.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/hands.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North declares; the ace of `ledSuit` led to the last trick counts as
// played; nobody bid or overcalled. The trump suit is the remembered suit,
// which keeps the final hand-over aside unless a test clears it.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                 i32 trumpsGone, i32 ledSuit, const std::string& east = "...")
{
    NorthToLeadAfterAce(contract, tricks, north, south, east, trumpsGone, ledSuit, true);
    OvercallerNS = OvercallerEW = ' ';
    Auction.FirstBidNS = Auction.FirstBidEW = kEmptyCall;
    WkTwoOpenedNS = WkTwoOpenedEW = false;
    SuitMemo = DealState.TrumpSuit;
    WinnerMemo = TWinnerMemoRec{};
    SkipLongFitF = false;
}

// North was dealt `dealt`, which differs from the cards it holds now.
void NorthWasDealt(const std::string& dealt)
{
    SetDealtHandSHCD(kNorth, dealt);
    LoadHandBySuit();
    CountSuitLengths();
}

TChainCValues EntryValues()
{
    return TChainCValues{TrumpsAllAccounted(), kSouth, CardsPlayedBy(kNorth), DealState.TrumpSuit};
}

// "-" when no rule fired, else the card chosen ("none" for a rule that
// ended the chain without one).
std::string RunPlanSuitRules()
{
    bool done = false;
    if (!ChainCPlanSuitAndBalancedHandLeads(EntryValues(), done)) return "-";
    return NorthChoice(done);
}

std::string RunLastRules()
{
    bool done = false;
    if (!ChainCLastSixLevelRules(EntryValues(), done)) return "-";
    return NorthChoice(done);
}

} // namespace

// Spades are trumps; North holds the heart ace, South is void in hearts.
TEST(LeadRulesCLast, MasterSuitPartnerVoidBesideTwoWeakSuits)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Want;
    } cases[] = {
        {"clubs and diamonds both lack the master", "K32.A432.7532.82", "A54..Q.KQJT98765", true},
        {"North holds the diamond master", "K32.A432.7532.K2", "A54..Q.QJT987654", false},
        {"South holds a heart", "K32.A432.7532.82", "A54.5.Q.KQJT9876", false},
        {"touching clubs opposite South's length", "K32.A432.7632.82", "A54..QJ.KQJT9876", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, 0, kDiamonds);
        CurSuit = kClubs;
        ChosenSuit = 0;
        EXPECT_EQ(FindMasterSuitPartnerVoidTwoSuits(), c.Want);
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, kHearts);
        }
        EXPECT_EQ(CurSuit, kClubs);
    }
}

// A small slam with tricks to spare: hearts are the active plan, South is
// void there and is to ruff, and South's marked lead plan is in clubs,
// which North is void in. North leads its lowest heart by slot.
TEST(LeadRulesCLast, LowestCardOfThePlanSuitForPartnerToRuff)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool EastOutOfHearts;
        bool Marked;
        const char* Want;
        bool FollowUp;
    } cases[] = {
        {"no opponent out: the lowest heart, followed up", "KQJ987.AT98765..", "AT65432..AKQJ32.", false, true,
         "H5", true},
        {"East out, North holds only trumps and hearts", "KQJ987.AT98765..", "AT65432..AKQJ32.", true, true, "H5",
         false},
        {"East out, North holds a diamond too", "KQJ98.AT98765..2", "AT76543..AKQJ32.", true, true, "-", false},
        {"South's plan is not marked", "KQJ98.AT98765..2", "AT76543..AKQJ32.", false, false, "-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 2, c.North, c.South, 0, kDiamonds);
        TrickMargin = 2;
        PlanSuits[0] = kHearts;
        PlanActiveF = true;
        LeadPlan.DeclSeat = kSouth;
        LeadPlan.DeclSuit = kClubs;
        LeadPlan.DeclMark = c.Marked;
        ShowedOutOf(kEast, kHearts) = c.EastOutOfHearts;
        EXPECT_EQ(RunPlanSuitRules(), c.Want);
        EXPECT_EQ(FollowUpLead.Suit, c.FollowUp ? kHearts : 0);
        if (c.FollowUp) {
            EXPECT_EQ(FollowUpLead.Seat, kNorth);
        }
    }
}

// Trick 5 of a small slam, no trump led: North, dealt a balanced hand with
// three hearts (the plan suit, now gone from both hands), leads the top of
// the opening-lead clubs where the side was dealt the ace and king.
TEST(LeadRulesCLast, SixLevelTopOfTheOpeningLeadSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 PlanLeadSuit;
        i32 OpeningLead;
        const char* Want;
    } cases[] = {
        {"the club ace", "K72..K54.QJT", kHearts, kClubs, "CA"},
        {"South still holds a heart", "K72.2.K54.QJ", kHearts, kClubs, "-"},
        {"the lead plan is in diamonds", "K72..K54.QJT", kDiamonds, kClubs, "-"},
        {"the opening lead was a diamond", "K72..K54.QJT", kHearts, kDiamonds, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 4, "QJT98..A32.5", c.South, 0, kDiamonds);
        NorthWasDealt("QJT98.432.A32.54");
        TrickMargin = 1;
        PlanSuits[0] = kHearts;
        PlanActiveF = PlanHoldF = true;
        LeadPlan.DeclSuit = c.PlanLeadSuit;
        OpeningLd.Suit = c.OpeningLead;
        const std::string got = RunPlanSuitRules();
        EXPECT_EQ(got, c.Want);
        if (got == "CA") {
            EXPECT_EQ(PlanSuits[0], kClubs);
            EXPECT_FALSE(PlanActiveF) << "the opening-lead suit is recorded but not active";
            EXPECT_FALSE(PlanHoldF);
            EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
        }
    }
}

// North is the dummy in a small slam after East showed out of the clubs
// led: its long heart suit headed by the equal ace-king, South void there,
// becomes the plan, and no card is chosen.
TEST(LeadRulesCLast, DummyRecordsItsLongSuitPlanWithoutALead)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        {"ace-king of hearts: the plan only", "AK32.AK432.82.63", "8765..KQJT9.AKQJ", "none"},
        {"ace-queen of hearts", "AK32.AQ432.82.63", "8765..KQJT9.AKQJ", "-"},
        {"South holds a heart", "AK32.AK432.82.63", "876.5.KQJT9.AKQJ", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 2, c.North, c.South, 0, kClubs);
        DummyLetter = BidLetter;
        DummyShape.LongSuit = kHearts;
        SolidTrumps = true;
        SideTrumpLen = 8;
        ShowedOutOf(kEast, kClubs) = true;
        const std::string got = RunPlanSuitRules();
        EXPECT_EQ(got, c.Want);
        if (got == "none") {
            EXPECT_EQ(PlanSuits[0], kHearts);
            EXPECT_TRUE(PlanActiveF);
            EXPECT_FALSE(PlanHoldF);
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
            EXPECT_FALSE(LeadPlan.DeclMark);
        }
    }
}

// Trick 2 of a small slam with all five trump honours: North, dealt void
// in dummy's long heart suit, plans it and leaves the card to later rules.
TEST(LeadRulesCLast, DeclarerPlansDummysLongKingSuitWithoutALead)
{
    struct Case {
        const char* Name;
        const char* Dealt;
        const char* Want;
    } cases[] = {
        {"North dealt the club ace", "AKQJT2..AJ432.32", "none"},
        {"North dealt the club jack on top", "AKQJT2..J432.432", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 1, "AKQJT2..J432.32", "43.AK65432..QJT9", 0, kClubs);
        NorthWasDealt(c.Dealt);
        const std::string got = RunLastRules();
        EXPECT_EQ(got, c.Want);
        if (got == "none") {
            EXPECT_EQ(PlanSuits[0], kHearts);
            EXPECT_TRUE(PlanActiveF);
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
            EXPECT_TRUE(LeadPlan.DeclMark);
        }
    }
}

// A grand slam at trick 4, East out of trumps and West's two trumps under
// North's second: North cashes the ace of its doubleton heart, the short
// weak suit.
TEST(LeadRulesCLast, GrandSlamCashTheWeakSuitMaster)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        bool EastOutOfTrumps;
        const char* Want;
    } cases[] = {
        {"the heart ace", "7s", "AK32.AQ.5432.432", true, "HA"},
        {"East still holds trumps", "7s", "AK32.AQ.5432.432", false, "-"},
        {"North holds three hearts", "7s", "AK32.AQ2.543.432", true, "-"},
        {"a small slam", "6s", "AK32.AQ.5432.432", true, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.Contract, 3, c.North, "QJ.K32.AKQJ.KQJT", 5, kDiamonds);
        PutHandInPlay(kWest, "54...");
        SideTrumpLen = 8;
        ShortWeakSuit = kHearts;
        ShowedOutOf(kEast, kSpades) = c.EastOutOfTrumps;
        const std::string got = RunLastRules();
        EXPECT_EQ(got, c.Want);
        EXPECT_EQ(SkipLongFitF, got == "HA");
    }
}

// A small slam after exactly four trumps: declarer, with a club to cash and
// no master in dummy's hearts, plans trumps and hands over to the later
// lead rules, which lead low in the suit partner is void in.
TEST(LeadRulesCLast, AfterFourTrumpsPlanTrumpsForTheLaterLeads)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 TrumpsGone;
        const char* Want;
    } cases[] = {
        // Handed over, the later rules lead the new trump plan's top card.
        {"four trumps played: handed over", "AKQ2.32.A32.5432", 4, "SA"},
        {"five trumps played", "AKQ2.32.A32.5432", 5, "-"},
        {"North holds the heart master", "AKQ2.A2.A32.5432", 4, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 2, c.North, "543.KQJ654.KQJT.", c.TrumpsGone, kDiamonds);
        SideTrumpLen = 9;
        SolidTrumps = true;
        TrickMargin = 1;
        const std::string got = RunLastRules();
        EXPECT_EQ(got, c.Want);
        if (got != "-") {
            EXPECT_EQ(PlanSuits[0], kSpades);
        }
    }
}

// Trick 2 of a small slam with nine trumps headed by North's ace, East's
// king-queen over South's trumps: South's master hearts reach South, and North leads low in clubs toward South's
// bare king, the queen out.
TEST(LeadRulesCLast, DeclarerFinesseInPartnersMasterSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
    } cases[] = {
        {"A-J-x opposite K-x: the lowest club", "JT98.AKQ54.K2.65", "C4"},
        {"the club queen is South's", "JT98.AKQ54.KQ.65", "-"},
        {"South holds three clubs", "JT98.AKQ54.K32.6", "-"},
        {"South's hearts lack the master", "JT98.KQJ54.K2.65", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 1, "A5432.32.AJ4.432", c.South, 0, kDiamonds, "KQ76...");
        TrickMargin = 1;
        OpeningLd.Suit = kDiamonds;
        const std::string got = RunLastRules();
        EXPECT_EQ(got, c.Want);
        if (got == "C4") {
            EXPECT_EQ(FinesseSuit, kClubs);
            EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
            EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
            EXPECT_TRUE(LeadPlan.DeclMark);
        }
    }
}

// Below a slam none of the exact positions fits, and the chain ends in the
// trump-drawing rules while trumps are out, unless trumps are the
// remembered suit.
TEST(LeadRulesCLast, FinalHandOverToTheTrumpDrawingRules)
{
    struct Case {
        const char* Name;
        i32 TrumpsGone;
        bool TrumpsRemembered;
        const char* Want;
    } cases[] = {
        // Handed over: the trump-drawing chain's ace-king block cashes the
        // A-K-Q of trumps.
        {"trumps out: handed over to the trump drawing", 0, false, "SA"},
        {"trumps drawn: nothing fires", 5, false, "-"},
        {"trumps are the remembered suit", 0, true, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, "AKQ32.432.5432.2", "JT9.AK65.AK6.KQJ", c.TrumpsGone, kDiamonds);
        SuitMemo = c.TrumpsRemembered ? kSpades : 0;
        EXPECT_EQ(RunLastRules(), c.Want);
    }
}


// Declarer at trick 2 of a small slam after cashing the trump ace (the
// king dealt second): West opened and East overcalled, and North leads low
// toward South's club entry when West opened low, or when North was dealt
// at most one card of West's suit.
TEST(LeadRulesCLast, DeclarerAfterAnOvercallLowTowardPartnersEntry)
{
    struct Case {
        const char* Name;
        WideChar Level;
        WideChar Strain;
        const char* Dealt;
        const char* North;
        const char* Want;
    } cases[] = {
        {"West opened one heart", '1', 'h', "AKJ32.Q2.432.432", "KJ32.Q2.432.432", "C2"},
        {"West opened three hearts, North dealt two", '3', 'h', "AKJ32.Q2.432.432", "KJ32.Q2.432.432", "-"},
        {"West opened three hearts, North dealt one", '3', 'h', "AKJ32.Q.5432.432", "KJ32.Q.5432.432", "C2"},
        // A notrump opening has no suit for North to be short in.
        {"West opened three notrump", '3', 't', "AKJ32.Q.5432.432", "KJ32.Q.5432.432", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 1, c.North, "765.5432.AK2.432", 0, kDiamonds);
        NorthWasDealt(c.Dealt);
        PlayedCards[kSpades][1] = TCardRec{kAce, kSpades};
        PlayedCards[kSpades][2] = TCardRec{kFour, kSpades};
        SideTrumpLen = 8;
        Auction.FirstBidEW = TCallRec{c.Level, c.Strain, 'W'};
        OvercallerEW = 'E';
        EXPECT_EQ(RunPlanSuitRules(), c.Want);
    }
}

// Trick 2 of a small slam, no plan yet: North, dealt a balanced hand and
// three of the diamonds just won with the ace (the side's six headed by
// the ace and king), leads the ace of its doubleton in the fresh heart
// suit where the side holds the ace, king and queen.
TEST(LeadRulesCLast, SixLevelTopOfAFreshShortHonourSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 SideDiamonds;
        const char* Want;
    } cases[] = {
        {"the heart ace", "JT876.KQ4.K2.K54", 6, "HA"},
        {"seven diamonds between the hands", "JT876.KQ4.K2.K54", 7, "-"},
        {"South holds two hearts", "JT876.KQ.K32.K54", 6, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 1, "KQ9.A2.76543.32", c.South, 0, kDiamonds);
        NorthWasDealt("KQ9.A2.76543.A32");
        CombinedLens[kDiamonds] = c.SideDiamonds;
        TrickMargin = 1;
        PlanHoldF = true;
        const std::string got = RunPlanSuitRules();
        EXPECT_EQ(got, c.Want);
        if (got == "HA") {
            EXPECT_EQ(PlanSuits[0], kHearts);
            EXPECT_TRUE(PlanActiveF);
            EXPECT_FALSE(PlanHoldF);
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
            EXPECT_TRUE(LeadPlan.DeclMark);
        }
    }
}
