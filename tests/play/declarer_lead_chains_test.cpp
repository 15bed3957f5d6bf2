// The declaring side's second and third lead chains, the trumps-drawn
// block of the first, and the tests they ask of the two hands, on fixed
// positions: North declares four spades (or a slam) and is on lead; South
// is the dummy.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/entries.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/lead_chains/partner_has_one_winner_suit.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/notrump/entries.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_chain_tests.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_holds_all_but_king_nine_up.h"
#include "play/predicates/suit_lead_services.h"
#include "play/second_hand/plan_setters.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North to lead in `contract` after `tricks` tricks; `trumpsPlayed` spades
// have gone (all of them to the opponents' count); the last trick was led
// by North with the ace of `ledSuit`.
void NorthLeads(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                i32 trumpsPlayed, i32 ledSuit = kClubs)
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
    DummyShape = {};
    NotedSuit = SuitMemo = 0;
    PlanLeaderSeat = 0;
    SafePlayPlan = TSafePlayPlanRec{};
    FollowUpLead = TFollowUpLeadRec{};
    for (i32 seat : {kEast, kWest}) PutHandInPlay(seat, "...");
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kSouth, south);
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = tricks;
    TrumpsPlayedNS = 0;
    TrumpsPlayedEW = trumpsPlayed;
    LastTrick = {};
    LastTrick[1].Rank = kAce;
    LastTrick[1].Suit = ledSuit;
    LastTrick[1].Seat = kNorth;
    LeadCard = LastTrick[1];
    SeatToPlay(kNorth);
    DeriveStartOfPlay();
    SavedSeat = kNorth;
    PlayCounts.TricksNS = tricks;  // the side has won every trick
    CurSuit = ledSuit;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
}

// East holds these cards of a suit and nothing else.
void OppsHold(i32 suit, const std::string& east)
{
    std::string parts[4];
    parts[suit - 1] = east;
    PutHandInPlay(kEast, parts[0] + "." + parts[1] + "." + parts[2] + "." + parts[3]);
}

} // namespace

TEST(PartnerRunSuit, FindsTheSuitTheDummyCanRun)
{
    struct Case {
        const char* Name;
        const char* North;
        bool Found;
    } cases[] = {
        // South's heart ace is the master and North is shorter there.
        {"a singleton opposite the dummy's solid suit", "KQ2.5.AK2.QJ2", true},
        // North's second heart is a low card under the dummy's top: the
        // leader would block the run, and no other suit qualifies.
        {"a low doubleton under the dummy's top blocks", "KQ2.54.AK2.QJ2", false},
        // Without a trump North cannot get back to hand.
        {"the leader holds no trump", ".5.AK2.QJ2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 3, c.North, "A43.AKQJ2.43.65", 0);
        ChosenSuit = 0;
        EXPECT_EQ(FindSuitPartnerCanRun(), c.Found);
        if (c.Found) {
            EXPECT_EQ(ChosenSuit, kHearts);
        }
        EXPECT_EQ(CurSeat, kNorth) << "the seat comes back";
        EXPECT_EQ(CurSuit, kClubs) << "the suit comes back";
    }
}

TEST(PartnerRunSuit, ChoosesTheCardInTheChosenSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        {"a top below the ten: the lowest", "AK2.8765.2.2", "543.QJT9.3.3", "H5"},
        {"an honour over partner's low cards: the top", "AK2.QJT9.2.2", "543.8765.3.3", "HQ"},
        // Declarer's honours opposite partner's honours: neither card fits.
        {"honours on both sides: no card", "AK2.QJ98.2.2", "543.KT76.3.3", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 3, c.North, c.South, 0);
        ChosenSuit = kHearts;
        bool done = false;
        ChooseCardInChosenSuit(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
        EXPECT_EQ(PlanSuits[0], done ? kHearts : 0) << "a chosen card plans the suit";
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(LeadRulesC, PlaysTheLongSuitWithTheAceOut)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* East;  // the opponents' hearts
        const char* Want;
    } cases[] = {
        {"the queen over partner's small cards", "A2.QJT9.AK.AK", "3.8765.Q2.Q2", "AK432", "HQ"},
        {"small cards toward partner's honours", "A2.8765.AK.AK", "3.QJT9.Q2.Q2", "AK432", "H5"},
        // The side holds the ace: the long-suit rule has nothing to do and
        // the chain's later rules decide nothing yet.
        {"the side holds the ace", "A2.AJT9.K2.K2", "3.8765.Q2.Q2", "KQ432", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every trump the side lacks has gone: the trumps are drawn.
        NorthLeads("4s", 4, c.North, c.South, 10);
        OppsHold(kHearts, c.East);
        MarkLongSuit(kHearts);
        bool done = false;
        LeadRulesC(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadRulesB, ContinuesTheSideLongSuitLedLast)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 Strong;  // the side's strong side suit
        const char* Want;
        i32 PlanSuit;
    } cases[] = {
        // The bare master of the long suit led last is cashed.
        {"the lone master", "K32.A.5432.5432", 0, "HA", 0},
        {"the lone master with a strong suit recorded", "K32.A.5432.5432", kClubs, "HA", 0},
        // Two hearts left: nothing to cash; trumps become the plan, and the
        // later rules drop it again, the side holding no more trumps than
        // the opponents as the played cards count them.
        {"no lone master: the trump plan is dropped", "K32.A2.543.5432", 0, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 3, c.North, "Q54.543.AK.AK76", 3, kHearts);
        MarkLongSuit(kHearts);
        Prefs.Advanced = 1;
        SideTrumpLen = 7;
        ShortWeakSuit = kDiamonds;
        StrongSideSuit = c.Strong;
        bool done = false;
        LeadRulesB(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
        EXPECT_EQ(PlanSuits[0], c.PlanSuit);
    }
}

TEST(PartnerTests, QueenDoubletonOppositeAFreshAceSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Want;
    } cases[] = {
        {"A-x-x-x-x opposite K-Q", "K2.AJ432.K2.K2", "A3.KQ.A432.A4", true},
        {"partner's doubleton without the queen", "K2.AJ432.K2.K2", "A3.K5.A432.A4", false},
        {"only four to the ace", "K2.AJ43.K2.K32", "A3.KQ.A432.A4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 1, c.North, c.South, 0);
        EXPECT_EQ(PartnerQDoubletonAceSuit(), c.Want);
    }
}

TEST(LeadRulesATrumpsDrawn, PlaysTheSuitThatIsAllOurs)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpsPlayed;  // every trump the side does not hold
        const char* Want;
    } cases[] = {
        // Partner still holds a trump: the losing club singleton is given
        // up before the diamonds are run.
        {"a losing singleton with partner's trump", "2.5.2.AKQ", "3.6.3.J32", 11, "C2"},
        // Without partner's trump nothing comes before the cash suit, which
        // is run from the top.
        {"the cash suit's top card", "2.5.2.AKQ", "..63.J32", 12, "DA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 9, c.North, c.South, c.TrumpsPlayed);
        // The opponents have only hearts and clubs left.
        PutHandInPlay(kEast, ".K.K.");
        PutHandInPlay(kWest, ".Q.Q.");
        for (i32 k = 1; k <= 7; ++k) PlayedCards[kDiamonds][k].Rank = kTen - k + 1;
        PlayCounts.TricksNS = 9;
        TChainAValues v;
        v.TrumpsDrawn = true;
        v.NPlayed = 9;
        v.Trump = kSpades;
        v.Partner = kSouth;
        LastLedSuit = kClubs;
        bool done = false;
        ChainATrumpsDrawnBlock(v, done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

namespace {

TChainAValues ChainValues(i32 tricks, bool trumpsDrawn)
{
    TChainAValues v;
    v.TrumpsDrawn = trumpsDrawn;
    v.NPlayed = tricks;
    v.Trump = kSpades;
    v.Partner = kSouth;
    LastLedSuit = LeadCard.Suit;
    return v;
}

} // namespace

TEST(LeadRulesAPlanLeader, TheSeatThatBeganThePlanDrawsTheLastTrump)
{
    struct Case {
        const char* Name;
        i32 Leader;  // the seat that began the plan
        const char* Want;
    } cases[] = {
        // East holds the last trump, below North's ace.
        {"North began the plan: the master trump", kNorth, "SA"},
        // Another seat's plan: North's own rules leave the lead open here.
        {"South began the plan: nothing from this block", kSouth, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 5, "A2.AK2.32.2", "K3.3.54.543", 8, kHearts);
        PutHandInPlay(kEast, "Q...");
        for (i32 k = 1; k <= 8; ++k) PlayedCards[kSpades][k].Rank = kJack - k + 1;
        PlanLeaderSeat = c.Leader;
        bool done = false;
        ChainAAfterTrumpsDrawnBlock(ChainValues(5, false), done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadRulesALastBranches, FollowsUpThePlanAtTrickTwo)
{
    struct Case {
        const char* Name;
        bool Mark;  // the plan's mark: lead low
        const char* Want;
    } cases[] = {
        {"marked: the lowest card", true, "H2"},
        {"unmarked: the top card", false, "HA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 1, "AKQ2.A52.432.32", "J543.K43.765.54", 0);
        LeadPlan.DeclSeat = kNorth;
        LeadPlan.DeclSuit = kHearts;
        LeadPlan.DeclMark = c.Mark;
        bool done = false;
        ChainALastBranches(ChainValues(1, false), done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
        EXPECT_EQ(LeadPlan.DeclSuit, 0) << "the plan is followed once";
        EXPECT_EQ(LeadPlan.DeclSeat, 0);
    }
}

TEST(LeadRulesALongTrumpMasters, TrumpHonourAndSingletonMasterRules)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpLen;   // the side's trumps as dealt
        i32 LedSuit;    // the suit led to the last trick
        const char* Want;
    } cases[] = {
        // Partner's king-ten of trumps over North's ten: the top trump.
        {"top trump opposite king-ten", "T432.A52.432.32", "KT5.K43.765.543", 8, kClubs, "ST"},
        // The same with partner's queen beside the king: the queen is
        // accounted for, and nothing here decides.
        {"the trump queen is ours", "T432.A52.432.32", "KQT.K43.765.543", 8, kClubs, "none"},
        // Nine trumps with four honours and the ace out, a singleton each in clubs and the
        // master heart singleton led last that partner is out of.
        {"the singleton master led last", "KQ543.A.7.98765", "JT52..8.KQJT432", 9, kHearts, "HA"},
        // The singleton heart is not the master: the trump-drawing chain's
        // partner-trump rules (the side lacks the trump ace) lead a low trump.
        {"a singleton that is not the master", "KQ543.Q.7.98765", "JT52..8.KQJT432", 9, kHearts, "S3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 1, c.North, c.South, 0, c.LedSuit);
        SideTrumpLen = c.TrumpLen;
        bool done = false;
        ChainALongTrumpBranchMasters(ChainValues(1, false), done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadRulesAOtherBranch, SlamTrumpsTwoSuitersAndTheTrickTwoGate)
{
    struct Case {
        const char* Name;
        const char* Contract;
        bool KeepPlan;  // a kept plan stands
        i32 Tricks;
        const char* North;
        const char* South;
        const char* Want;
        bool RuffPlan;  // the ruffing plan stands afterwards
    } cases[] = {
        // A slam with a kept plan and the trump tops ours: draw from the top.
        {"slam: trumps from the top", "6s", true, 1, "AKQ2.A52.432.32", "J543.K43.765.54", "SA", false},
        // Trumps and diamonds only, partner void in diamonds with the top
        // trumps: low diamond for partner to ruff.
        {"two-suiter: low toward partner's ruff", "4s", false, 5, "432...98765", "AKQ5.432.J.", "D5", false},
        // Partner has no trump to ruff with; past trick two the gate ends
        // the chain with nothing chosen and no ruffing plan begun.
        {"past trick two: the gate stops the chain", "4s", false, 5, "432...98765", ".5432.J.", "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads(c.Contract, c.Tricks, c.North, c.South, 0);
        PlanKeepF = c.KeepPlan;
        bool done = false;
        ChainAOtherBranch(ChainValues(c.Tricks, false), done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
        EXPECT_EQ(RuffPlanF, c.RuffPlan);
    }
}

TEST(LeadRulesAOtherBranch, TheDefaultBeginsTheRuffingPlan)
{
    // Trick two after the opponents' deuce of hearts, which North's ace
    // won; nothing earlier fits, so the ruffing plan begins.
    NorthLeads("4s", 1, "AK32.A52.432.32", "QJ54.K43.765.54", 0, kHearts);
    OpeningLd = TOpeningLdRec{kEast, 1, kHearts, 'E'};
    bool done = false;
    ChainAOtherBranch(ChainValues(1, false), done);
    EXPECT_TRUE(RuffPlanF);
    EXPECT_TRUE(PlanHoldF);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(PlanSuits[0], kSpades);
}

TEST(LeadRulesBLongTrumpSection, LowTowardPartnersLongKingQueenSuit)
{
    struct Case {
        const char* Name;
        bool Advanced;
        i32 TrumpLen;  // the side's trumps as dealt
        const char* Want;
    } cases[] = {
        {"ten trumps at the Advanced level", true, 10, "H2"},
        // The section is the Advanced level's alone.
        {"below the Advanced level", false, 10, "none"},
        // Nine trumps do not open the section.
        {"nine trumps", true, 9, "none"},
    };
    const std::uint8_t advanced = Prefs.Advanced;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 1, "AKQJ32.32.432.2", "T987.KQT54.65.3", 0);
        SideTrumpLen = c.TrumpLen;
        LongSuitMarksNS.Suits[kSpades].Marked = true;
        Prefs.Advanced = c.Advanced;
        TChainBValues v;
        v.IsDecl = true;
        v.Pd = kSouth;
        v.Tr = kSpades;
        v.NPlayed = 1;
        bool done = false;
        ChainBLongTrumpSection(v, done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
    Prefs.Advanced = advanced;
}

TEST(LeadRulesBLongTrumpSection, LowInTheSuitPartnerRuffs)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* Want;
    } cases[] = {
        // Partner is void in diamonds with trumps to ruff: North's singleton.
        {"game: the diamond for partner's ruff", "4s", "D2"},
        // In a slam this lead is not tried; the section closes with the
        // trump lead, the top of North's solid trumps.
        {"slam: not this lead, the top trump", "6s", "SA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads(c.Contract, 1, "AKQJ32.32.432.2", "T987.KQ54.T65.", 0);
        LongSuitMarksNS.Suits[kSpades].Marked = true;
        TChainBValues v;
        v.IsDecl = true;
        v.Pd = kSouth;
        v.Tr = kSpades;
        v.NPlayed = 1;
        bool done = false;
        ChainBLongTrumpSection(v, done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadChainServices, ARunningSuitMakesTheContract)
{
    struct Case {
        const char* Name;
        i32 Tricks;        // tricks the side has won
        i32 HeartsPlayed;  // the hearts North does not hold that are gone
        bool Want;
    } cases[] = {
        {"four tricks in: the six hearts make ten", 4, 7, true},
        // The trump ace counts too: North holds another master (the hearts)
        // and South holds spades.
        {"three tricks in: the hearts and the trump ace make ten", 3, 7, true},
        {"two tricks in: one short", 2, 7, false},
        {"a heart still out: not a running suit", 4, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", c.Tricks, "AK.AKQJT2.2.", "32..5432.5", 9);
        for (i32 k = 1; k <= c.HeartsPlayed; ++k) PlayedCards[kHearts][k].Rank = kNine - k + 1;
        CurSuit = kClubs;
        EXPECT_EQ(RunningSuitMakesContract(), c.Want);
        EXPECT_EQ(CurSuit, kClubs) << "the cursor is put back";
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, kHearts);
        }
    }
}

TEST(LeadChainServices, PartnerWinsInExactlyOneSideSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Want;
    } cases[] = {
        // Only the heart ace wins: the club king and diamond queen are
        // below cards still out.
        {"the heart ace alone", "T98.A32.K2.Q2", true},
        {"aces in hearts and clubs", "T98.A32.A2.Q2", false},
        {"no winner at all", "T98.K32.K2.Q2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every trump the side does not hold is gone.
        NorthLeads("4s", 1, "AKQJ.432.43.32", c.South, 6);
        EXPECT_EQ(PartnerHasOneWinnerSuit(), c.Want);
    }
}

TEST(LeadChainServices, TheKeptPlanPlaysItsSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        // North's singleton heart opposite partner's length: its top card.
        {"a singleton opposite length", "AKQ2.7.5432.432", "J543.K43.76.765", "H7"},
        // Partner is out of hearts and North holds the master: cash it.
        {"the master where partner is void", "AKQ2.A7.543.432", "J543..7654.7654", "HA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 1, c.North, c.South, 0);
        PlanKeepF = true;
        PlanSuits[0] = kHearts;
        bool done = false;
        DummyRevRules(done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadRulesBLongTrumpSection, TrumpToTheSuitPartnerCanRun)
{
    struct Case {
        const char* Name;
        bool Declarer;
        i32 TrumpsPlayed;
        const char* Want;
    } cases[] = {
        // One trump is out and the dummy's ace of spades is the master:
        // a trump across to run the dummy's hearts.
        {"one trump out", true, 6, "S2"},
        // With more trumps out the run can be ruffed: not this lead.
        {"four trumps out", true, 3, "none"},
        // The rule is the declarer's.
        {"the dummy on lead", false, 6, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 3, "KQ2.5.AK2.QJ2", "A43.AKQJ2.43.65", c.TrumpsPlayed);
        // The opponents' trumps gone from the jack down.
        for (i32 k = 1; k <= c.TrumpsPlayed; ++k) PlayedCards[kSpades][k].Rank = kJack + 1 - k;
        TChainBValues v;
        v.IsDecl = c.Declarer;
        v.Pd = kSouth;
        v.Tr = kSpades;
        v.NPlayed = 3;
        bool done = false;
        ChainBVoidPlanAndSignalRules(v, done);
        EXPECT_EQ(done ? NorthChoice(true) : "none", c.Want);
    }
}

TEST(LeadChainServices, TheSideHoldsTheTopCardsButTheKing)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 HighestPlayed;  // the highest heart gone, 0 for none
        bool Want;
    } cases[] = {
        {"ace, queen, jack, ten and nine", "32.AQJ2.432.432", "54.T92.765.765", 0, true},
        {"four of them, none of the suit played", "32.AQJ2.432.432", "54.T82.765.765", 0, false},
        // With North on lead the highest card gone counts for the fifth.
        {"four of them, the nine gone", "32.AQJ2.432.432", "54.T82.765.765", kNine, true},
        {"four of them, only the eight gone", "32.AQJ2.432.432", "54.T72.765.765", kEight, false},
        // The king is not one of the five.
        {"the king in place of the nine", "32.AKQJ.432.432", "54.T82.765.765", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("4s", 1, c.North, c.South, 0, kHearts);
        if (c.HighestPlayed != 0) PlayedCards[kHearts][1].Rank = c.HighestPlayed;
        TrickPos = 1;
        EXPECT_EQ(SideHoldsAllButKingNineUp(), c.Want);
        EXPECT_EQ(CurSuit, kHearts);
    }
}
