// The blocks of the declaring side's inline lead cascade, each called
// directly on a fixed position: South declares and is on lead, North is the
// dummy, the opponents' hands are empty. The fixture derives what the start
// of play derives (lengths, the solid-trumps and two-top-trumps notes, the
// short weak suit) and the leader's facts as the lead dispatcher gathers
// them.
#include <gtest/gtest.h>

#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/short_reads.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/predicates/counting.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/trump_tests.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void ClearPlans()
{
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = RuffPlanF = false;
    RuffPlanSuit = 0;
    LeadPlan = TLeadPlanRec{};
    SuitMemo = 0;
    SkipLongFitF = false;
    DevSuit = 0;
    WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
    FollowUpLead = TFollowUpLeadRec{};
    OpeningLd = TOpeningLdRec{};
    FinesseSuit = 0;
    TrickMargin = 0;
    ChosenSuitMarks = {};
    ChosenSuit = ChosenCardIdx = 0;
    Prefs.Advanced = 1;
    Prefs.Basic = 0;
}

// South declares `contract` and leads after the cards in `played` (each
// credited to East); `led` is the suit led to the previous trick; East
// holds `east`, West nothing.
TLeadFacts SouthLeads(const char* contract, const char* south, const char* north, const char* played = "",
                      i32 led = 0, const char* east = "")
{
    ClearPlans();
    SouthLeadsAsDeclarer(contract, south, north, played, kEast);
    PutHandInPlay(kEast, east);
    // The trumps gone, as the trick loop counts them.
    TrumpsPlayedEW = IsSuit(DealState.TrumpSuit) ? PlayedCountOf(DealState.TrumpSuit) : 0;
    LeadCard.Suit = led;
    // The start of play's notes on the trumps and the weak suit.
    SolidTrumps = false;
    SolidTrumpsAKQ();
    TwoTopTrumpsF = TenFitTwoTopF = false;
    TestTwoTopTrumps();
    PickShortWeakSuit();
    // The leader's facts, as the dispatcher gathers them.
    TLeadFacts f;
    f.Leader = CurSeat;
    f.Partner = PartnerOf(CurSeat);
    f.Trumps = DealState.TrumpSuit;
    f.Dummy = DummySeat();
    f.IsDecl = IsDeclarer();
    f.TrumpsGone = TrumpsAllAccounted();
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.LedSuit = led;
    f.MoreTrumps = SideHasMoreTrumps();
    f.SideNoteSuit = NotedSuitForSide();
    LongFitSuit = LongestCountedFitSuit();
    SavedSeat = CurSeat;
    LoadBidderHCP();
    CurSuit = led;
    ChosenSuit = ChosenCardIdx = 0;
    return f;
}

struct Lead {
    bool Decided;
    i32 Suit;
    i32 Slot;
};

Lead RunBlock(CascadeStep (*block)(bool&, TLeadFacts&), TLeadFacts& f, CascadeStep* step = nullptr)
{
    bool decided = false;
    const CascadeStep s = block(decided, f);
    if (step) *step = s;
    return decided ? Lead{true, ChosenSuit, ChosenCardIdx} : Lead{false, 0, 0};
}

void ExpectLead(const Lead& got, const Lead& want, const char* name)
{
    EXPECT_EQ(got.Decided, want.Decided) << name;
    EXPECT_EQ(got.Suit, want.Suit) << name;
    EXPECT_EQ(got.Slot, want.Slot) << name;
}

} // namespace

// Finesse set-ups, the noted suit and the slam plans.
TEST(InlineLeadBlocks, DevelopmentAndNotedSuits)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Dev;
        i32 Noted;
        Lead Want;
    } cases[] = {
        {"the development suit, both hands holding it: low", "AK32.Q32.432.432", "QJ54.K54.765.765", kHearts, 0,
         {true, kHearts, 3}},
        {"partner void in the development suit", "AK32.Q32.432.432", "QJ54..765.765432", kHearts, 0, {false, 0, 0}},
        {"the noted suit toward partner: its top card", "AK32.Q32.432.432", "QJ54.K54.765.765", 0, kClubs,
         {true, kClubs, 1}},
        {"the noted suit toward partner, the leader void: nothing", "AK32.Q32.43265.", "QJ54.K54.765.765", 0,
         kDiamonds, {false, 0, 0}},
        {"the noted master, partner void there and holding trumps", "AK32.Q32.AK2.432", "QJ54.K54..765432", 0, kClubs,
         {true, kClubs, 3}},
        {"the noted suit without its master", "AK32.Q32.Q32.432", "QJ54.K54..765432", 0, kClubs, {false, 0, 0}},
        {"the noted master, partner out of trumps", "AK32.Q32.AK2.432", ".KJ95432..765432", 0, kClubs, {false, 0, 0}},
    };
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("4s", c.South, c.North);
        DevSuit = c.Dev;
        f.SideNoteSuit = c.Noted;
        ExpectLead(RunBlock(FinesseSetUpsNotedSuitSlamPlans, f), c.Want, c.Name);
    }
}

TEST(InlineLeadBlocks, NotedSuitToPartnerLeavesTheLedSuitWhenTheLeaderIsVoid)
{
    TLeadFacts f = SouthLeads("4s", "AK32.Q32.43265.", "QJ54.K54.765.765", "", kHearts);
    f.SideNoteSuit = kDiamonds;
    RunBlock(FinesseSetUpsNotedSuitSlamPlans, f);
    EXPECT_EQ(CurSuit, kHearts);
}

// The slam block on the leader's side ace opposite partner's singleton:
// nine solid trumps with partner's K-Q start the trumps, otherwise the ace
// is cashed.
TEST(InlineLeadBlocks, SlamAceOppositePartnersSingleton)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        Lead Want;
    } cases[] = {
        {"nine solid trumps, partner's K-Q: a trump", "A32.A32.5432.432", "KQ5432.4.AKQ.AKQ", {true, kSpades, 3}},
        {"otherwise: the ace opposite the singleton", "AKQJ2.A32.432.32", "5432.4.AKQ5.AKQ4", {true, kHearts, 1}},
        {"below slam the block does not run", "AKQJ2.A32.432.32", "5432.4.AKQ5.AKQ4", {false, 0, 0}},
    };
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads(c.Want.Decided ? "6s" : "5s", c.South, c.North);
        f.SideNoteSuit = 0;
        ExpectLead(RunBlock(FinesseSetUpsNotedSuitSlamPlans, f), c.Want, c.Name);
    }
}

// While the opponents still hold trumps: the strong suit with short trumps.
TEST(InlineLeadBlocks, OpponentsHoldTrumpsStrongSuitAndTheDefaultTrumpPlan)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 Memo;
        Lead Want;
        bool Hold;
        i32 Plan;
    } cases[] = {
        {"partner void in trumps: the top trump, the plan held", ".54.76543.765432", 0, {true, kSpades, 1}, true, 0},
        // The later rules take the trump plan and, partner holding one
        // trump, run the clubs' top sequence.
        {"partner holds a trump: the trump plan goes to the later rules", "5.54.7654.765432", 0, {true, kClubs, 1}, false,
         kSpades},
        {"the remembered suit is trumps: nothing", "5.54.7654.765432", kSpades, {false, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("2s", "AKJ32.32.AKQ2.32", c.North);
        f.StrongSuit = kClubs;
        SuitMemo = c.Memo;
        ASSERT_EQ(ShortWeakSuit, kHearts) << c.Name;
        ExpectLead(RunBlock(OppsStillHoldTrumpsLeads, f), c.Want, c.Name);
        EXPECT_EQ(PlanHoldF, c.Hold) << c.Name;
        EXPECT_EQ(PlanSuits[0], c.Plan) << c.Name;
    }
}

TEST(InlineLeadBlocks, OpponentsHoldTrumpsGate)
{
    // Without a strong suit and early in the play the block does not run.
    TLeadFacts f = SouthLeads("2s", "AKJ32.432.AKQ2.2", "5.K54.765.765432");
    f.StrongSuit = 0;
    ExpectLead(RunBlock(OppsStillHoldTrumpsLeads, f), {false, 0, 0}, "no strong suit");
    EXPECT_EQ(PlanSuits[0], 0);
}

// Late in the play with the top trump ours and the leader down to trumps
// and one side suit X: low to partner's ten or better, else the top card
// from the leader's ten second, else the trump plan for the later rules.
TEST(InlineLeadBlocks, OpponentsHoldTrumpsTrumpsAndOneSideSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        Lead Want;
        i32 Plan;
    } cases[] = {
        {"low to partner's queen-ten", "A32.J42..", "K54.QT5.76.", {true, kHearts, 3}, 0},
        {"the top card from the ten second", "A32.JT2..", "K54.985.76.", {true, kHearts, 1}, 0},
        {"neither: the trump plan, its top card from the later rules", "A32.J42..", "K54.985.76.", {true, kSpades, 1},
         kSpades},
    };
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("4s", c.South, c.North, "QJT9", 0, "876");
        // Seven tricks gone, all won by the declaring side.
        for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = 7;
        PlayCounts.TricksNS = 7;
        f.CardsPlayed = CardsPlayedByCurSeat();
        ASSERT_EQ(ShortWeakSuit, kClubs) << c.Name;
        ASSERT_TRUE(f.MoreTrumps) << c.Name;
        ExpectLead(RunBlock(OppsStillHoldTrumpsLeads, f), c.Want, c.Name);
        EXPECT_EQ(PlanSuits[0], c.Plan) << c.Name;
    }
}

// Ten-card fits below slam: with trumps still out the cascade closes.
TEST(InlineLeadBlocks, TenCardFitHoldsThePlanAndCloses)
{
    struct Case {
        const char* North;
        CascadeStep Want;
    } cases[] = {{"76543.K54.K54.54", CascadeStep::ToClosing}, {"7654.K54.K54.654", CascadeStep::Next}};
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("4s", "QJT98.A32.A32.32", c.North);
        CascadeStep step = CascadeStep::Next;
        ExpectLead(RunBlock(PartnerSingletonLongSideSuits, f, &step), {false, 0, 0}, c.North);
        EXPECT_EQ(step, c.Want) << c.North;
        EXPECT_EQ(PlanHoldF, c.Want == CascadeStep::ToClosing) << c.North;
    }
}

// An eight-card fit of a part score, both opponents passed hands with 14
// points shown, 7 by the left-hand opponent: toward a king-queen-jack.
// Partner's K-Q-J in a suit the leader is void in names no card there: the
// top card comes from the leader's own K-Q-J suit.
TEST(InlineLeadBlocks, PassedOpponentsTowardAKingQueenJack)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 LhoPoints;
        Lead Want;
    } cases[] = {
        {"the leader's K-Q-J: its top card", "AJ32.KQJ2.432.32", "KT54.543.765.765", 7, {true, kHearts, 1}},
        {"partner's K-Q-J: low toward it", "AJ32.432.5432.32", "KT54.KQJ5.76.765", 7, {true, kHearts, 3}},
        {"partner's K-Q-J where the leader is void", "AJ32.KQJ32.5432.", "KT54.54.76.KQJ54", 7, {true, kHearts, 1}},
        {"other points shown", "AJ32.KQJ2.432.32", "KT54.543.765.765", 6, {false, 0, 0}},
    };
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("2s", c.South, c.North);
        PassedHandOf(kWest) = PassedHandOf(kEast) = true;
        PointsShownOf(kWest) = c.LhoPoints;
        PointsShownOf(kEast) = 14 - c.LhoPoints;
        ExpectLead(RunBlock(PartnerSingletonLongSideSuits, f), c.Want, c.Name);
    }
    PassedHandOf(kWest) = PassedHandOf(kEast) = false;
    PointsShown = {};
}

// An eight-card fit in a part score with the top trumps: after the ace of
// the suit led is gone the trump plan goes to the later lead rules.
TEST(InlineLeadBlocks, EightCardFitHandsOverATrumpPlan)
{
    // Handed over, the later rules lead the trump plan's top card.
    struct Case {
        const char* Played;
        i32 Plan;
        Lead Want;
    } cases[] = {{".A..", kSpades, {true, kSpades, 1}}, {"", 0, {false, 0, 0}}};
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("2s", "AK32.Q32.Q32.432", "5432.K54.K54.765", c.Played, kHearts);
        ExpectLead(RunBlock(PartnerSingletonLongSideSuits, f), c.Want, c.Played);
        EXPECT_EQ(PlanSuits[0], c.Plan) << c.Played;
    }
}

// Two of the top trumps with the opponents' trumps out.
TEST(InlineLeadBlocks, TwoTopTrumps)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* East;
        Lead Want;
    } cases[] = {
        {"ten trumps: the top trump", "Q5432.A32.A32.32", "J9876.54.K54.654", "AK", {true, kSpades, 1}},
        {"ten trumps, a void and a high trump out: low toward partner's jack", "Q5432.A32.A5432.", "J9876.54.K54.654",
         "AK", {true, kSpades, 5}},
        {"ten trumps, a void but no high trump out: the top trump", "Q5432.A32.A5432.", "J9876.54.K54.654", "32",
         {true, kSpades, 1}},
        {"eight trumps: low toward partner's jack", "Q532.A32.A32.432", "J987.654.K54.654", "AK", {true, kSpades, 4}},
        {"partner's top trump the ten: nothing", "QJ32.A32.A32.432", "T987.654.K54.654", "AK", {false, 0, 0}},
    };
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("4s", c.South, c.North, "", 0, c.East);
        ASSERT_TRUE(TwoTopTrumpsF) << c.Name;
        ExpectLead(RunBlock(TwoTopTrumpsTrumpPlans, f), c.Want, c.Name);
    }
}

// Declarer with a suit partner can run.
TEST(InlineLeadBlocks, RunningSuitDrawsWithTheMasterTrump)
{
    TLeadFacts f = SouthLeads("4s", "AKQ32.3.5432.432", "654.AKQ54.76.765");
    ExpectLead(RunBlock(SuitPartnerCanRunVoidAtStart, f), {true, kSpades, 1}, "the master trump");
    EXPECT_FALSE(PlanRecFlag);
    // Four trumps gone, the master no longer drawn with: low toward the
    // running suit from the leader's singleton.
    f = SouthLeads("4s", "AKQ32.3.5432.432", "654.AKQ54.76.765", "JT98");
    ExpectLead(RunBlock(SuitPartnerCanRunVoidAtStart, f), {true, kHearts, 1}, "low toward the running suit");
}

TEST(InlineLeadBlocks, EarlyLowInPartnersVoidSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        Lead Want;
    } cases[] = {
        {"low in the suit partner ruffs", "AK32.K32.Q32.432", {true, kDiamonds, 3}},
        {"the leader holds its master", "AK32.K32.Q32.A32", {false, 0, 0}},
    };
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("4s", c.South, "QJ54.654.876543.", "", kDiamonds, "T9");
        ASSERT_EQ(ShortWeakSuit, kDiamonds) << c.Name;
        ExpectLead(RunBlock(SuitPartnerCanRunVoidAtStart, f), c.Want, c.Name);
    }
}

// Low toward partner's king in the suit the left-hand opponent led, the
// suit noted as the opponents' defence.
TEST(InlineLeadBlocks, LowTowardPartnersKingAfterLhosLead)
{
    for (i32 noted : {kHearts, 0}) {
        TLeadFacts f = SouthLeads("4s", "AK32.42.432.5432", "QJ54.K53.765.765", ".6..");
        PlayedCards[kHearts][1].Seat = kWest;
        DefSuitSlots = {};
        DefSuitSlotOf(kEast) = noted;
        ASSERT_FALSE(TwoTopTrumpsF);
        const Lead want = noted ? Lead{true, kHearts, 2} : Lead{false, 0, 0};
        ExpectLead(RunBlock(TwoTopTrumpsTrumpPlans, f), want, "noted suit");
    }
}

// Partner void in a side suit and holding trumps.
TEST(InlineLeadBlocks, PartnerVoidWithTrumps)
{
    struct Case {
        const char* Name;
        const char* North;
        CascadeStep Step;
    } cases[] = {
        {"partner's singleton: on to the partner-singleton block", "QJ54.6.8765432.", CascadeStep::ToPartnerSingleton},
        {"no singleton", "QJ54.654.876543.", CascadeStep::Next},
    };
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("4s", "AK32.K32.Q32.432", c.North, "", 0, "T9");
        CascadeStep step = CascadeStep::Next;
        ExpectLead(RunBlock(PartnerVoidHoldsTrumps, f, &step), {false, 0, 0}, c.Name);
        EXPECT_EQ(step, c.Step) << c.Name;
    }
}

TEST(InlineLeadBlocks, PartnerVoidCashTheBareMasterOfTheOpeningSuit)
{
    struct Case {
        i32 Opening;
        Lead Want;
    } cases[] = {{kHearts, {true, kHearts, 1}}, {kClubs, {false, 0, 0}}};
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("4s", "AK32.A.Q5432.432", "QJ54..876.AKQJ65", "T9876");
        ASSERT_TRUE(f.TrumpsGone);
        OpeningLd.Suit = c.Opening;
        ExpectLead(RunBlock(PartnerVoidHoldsTrumps, f), c.Want, "opening lead suit");
    }
}

// The master of CurSuit, partner void there, is cashed in the suit led to
// the previous trick; when CurSuit was moved off a suit the leader is void
// in, nothing is named from that suit.
TEST(InlineLeadBlocks, PartnerVoidCashTheMasterOfTheLedSuit)
{
    struct Case {
        const char* Name;
        i32 Led;
        Lead Want;
    } cases[] = {
        {"the heart ace, hearts led last", kHearts, {true, kHearts, 1}},
        {"the heart ace, diamonds led last and the leader void there", kDiamonds, {false, 0, 0}},
    };
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("4s", "Q5432.A5.K5432.", "J76..Q976.QJ7654", "", c.Led, "AK");
        CurSuit = kHearts;
        ExpectLead(RunBlock(PartnerVoidHoldsTrumps, f), c.Want, c.Name);
    }
}

// Leaving the long fit suit alone, and the slam singletons.
TEST(InlineLeadBlocks, LongFitSkipWithNothingToLeadCloses)
{
    for (bool skip : {true, false}) {
        TLeadFacts f = SouthLeads("4s", "AK32.K32.Q32.432", "QJ54.654.876.765");
        SkipLongFitF = skip;
        CascadeStep step = CascadeStep::Next;
        ExpectLead(RunBlock(SkipLongFitSlamSingletons, f, &step), {false, 0, 0}, "skip");
        EXPECT_EQ(step, skip ? CascadeStep::ToClosing : CascadeStep::Next);
    }
}

TEST(InlineLeadBlocks, SlamBareTrumpTowardPartnersAceQueen)
{
    struct Case {
        const char* North;
        Lead Want;
    } cases[] = {{"AQJT9876.3.43.43", {true, kSpades, 1}}, {"AJT98765.3.43.43", {false, 0, 0}}};
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads("6s", "5.AKQ2.AKQ2.AKQ2", c.North);
        ExpectLead(RunBlock(SkipLongFitSlamSingletons, f), c.Want, c.North);
    }
}

// At slam with trumps drawn, the suit that reaches partner.
TEST(InlineLeadBlocks, SlamSuitReachingPartner)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        Lead Want;
    } cases[] = {
        {"the default: low in the suit to partner's winner", "6s", "QJ.A543.765.QJ", {true, kHearts, 2}},
        {"two side suits with an ace-king, partner short: stop", "6s", "QJ.A543.7654.Q", {false, 0, 0}},
        {"below slam the block does not run", "4s", "QJ.A543.765.QJ", {false, 0, 0}},
    };
    for (const Case& c : cases) {
        TLeadFacts f = SouthLeads(c.Contract, ".K2..AK5432", c.North, "AKT98765432");
        ASSERT_TRUE(f.TrumpsGone) << c.Name;
        ExpectLead(RunBlock(SlamSuitReachingPartner, f), c.Want, c.Name);
    }
}
