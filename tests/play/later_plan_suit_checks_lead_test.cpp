// The later lead rules' plan-suit checks, called directly after the entry
// values are taken as the cascade takes them, and the cascade's hand-overs
// to the trump-drawing chain run from its own entry. North declares and is
// on lead after winning every trick so far; South is the dummy.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/play_state.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/later_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Contract;
    const char* North;
    const char* South;
    i32 TrumpsGone;  // the opponents' highest trumps already played
    i32 PlanSuit;    // the declaring side's plan suit
    void (*Adjust)();
    const char* Want;        // the card chosen, or "none"
    LaterStep WantStep;      // how the cascade goes on
};

// The opponents have played these ranks of `suit`, high first, after the
// cards the fixture put there.
void OppsPlayed(i32 suit, std::initializer_list<i32> ranks)
{
    i32 k = 1;
    while (k <= 13 && PlayedCards[suit][k].Rank != 0) ++k;
    for (i32 r : ranks) {
        PlayedCards[suit][k] = TCardRec{r, suit};
        PlayedCards[suit][k++].Seat = kEast;
    }
}

void Position(const Row& r)
{
    // The last trick: North's ace of diamonds.
    NorthToLeadAfterAce(r.Contract, 3, r.North, r.South, "...", r.TrumpsGone, 4, false);
    ShortWeakSuit = 0;
    WinnerMemo = TWinnerMemoRec{};
    SeatSuitMemo = TSeatSuitMemoRec{};
    LastRuleSuit = 0;
    DrawTrumpCalls = 0;
    SkipLongFitF = false;
    ResetLeadChainDepth();
    PlanSuits[0] = r.PlanSuit;
    if (r.Adjust) r.Adjust();
}

struct Outcome {
    std::string Card;
    LaterStep Step;
};

Outcome RunChecks(const Row& r)
{
    Position(r);
    TLaterLeadFacts f = LaterLeadEntryValues();
    bool done = false;
    const LaterStep step = LaterPlanSuitChecks(done, f);
    return {NorthChoice(done), step};
}

template <std::size_t N>
void RunRows(const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const Outcome o = RunChecks(r);
        EXPECT_EQ(o.Card, r.Want);
        EXPECT_EQ(o.Step, r.WantStep);
    }
}

constexpr LaterStep kNext = LaterStep::Next;
constexpr LaterStep kEnd = LaterStep::EndNow;

} // namespace

TEST(LaterPlanSuitChecks, LongPlanSuitHandsOverToTheTrumpDrawingChainAndEnds)
{
    // Ten hearts between the hands, eight trumps, five trumps out.
    const Row rows[] = {
        {"ten hearts and eight trumps: the trump-drawing chain, then out", "4s", "AK32.AKQJ2.2.2", "QJ54.98765.3.3", 0, 2,
         nullptr, "", kEnd},
        {"nine hearts: no hand-over", "4s", "AK32.AKQJ2.2.2", "QJ54.9876.3.3", 0, 2, nullptr, "", kNext},
        {"a plan already held: no hand-over", "4s", "AK32.AKQJ2.2.2", "QJ54.98765.3.3", 0, 2, [] { PlanHoldF = true; },
         "", kNext},
        {"trumps drawn: no hand-over", "4s", "AK32.AKQJ2.2.2", "QJ54.98765.3.3", 5, 2, nullptr, "", kNext},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const Outcome o = RunChecks(r);
        EXPECT_EQ(o.Step, r.WantStep);
        if (r.WantStep == kEnd) {
            EXPECT_TRUE(PlanHoldF);
        }
    }
}

TEST(LaterPlanSuitChecks, SlamStopsWithNothingDecidedWhileALongFitIsGoing)
{
    // Six spades with solid trumps and a plan held; hearts eight between the
    // hands and four of them gone.
    const auto heldPlan = [] {
        SolidTrumps = true;
        PlanHoldF = true;
        OppsPlayed(2, {kJack, kTen, kNine, kEight});
    };
    const Row rows[] = {
        {"six level, eight hearts, four gone: out undecided", "6s", "AKQ3.AKQ2.2.2", "J654.6543.3.3", 0, 2, heldPlan,
         "none", kEnd},
        {"a game: on to the next rules", "4s", "AKQ3.AKQ2.2.2", "J654.6543.3.3", 0, 2, heldPlan, "none", kNext},
        {"only three hearts gone: on", "6s", "AKQ3.AKQ2.2.2", "J654.6543.3.3", 0, 2,
         [] {
             SolidTrumps = true;
             PlanHoldF = true;
             OppsPlayed(2, {kJack, kTen, kNine});
         },
         "none", kNext},
    };
    RunRows(rows);
}

TEST(LaterPlanSuitChecks, PlanSuitsThatRunOutOrAreTrumps)
{
    const Row rows[] = {
        {"neither hand holds the plan suit: it is dropped", "4s", "AK32.AK2..2", "QJ54.543..3", 0, 3, nullptr, "none",
         kNext},
        {"trumps the plan, ace-jack, eleven counted, no high trump gone: the ace", "4s", "AJ54.AK.32.32",
         "7632.Q32.54.54", 0, 1, [] { OppsPlayed(1, {kTen, kNine, kEight}); }, "SA", kNext},
        {"the king and queen gone: not the ace", "4s", "AJ54.AK.32.32", "7632.Q32.54.54", 0, 1,
         [] { OppsPlayed(1, {kKing, kQueen, kEight}); }, "none", kNext},
        {"twelve counted: not the ace", "4s", "AJ54.AK.32.32", "7632.Q32.54.54", 0, 1,
         [] { OppsPlayed(1, {kTen, kNine, kEight, kThree}); }, "none", kNext},
    };
    RunRows(rows);
    // The dropped plan leaves no plan suit for the gate.
    Position(rows[0]);
    TLaterLeadFacts f = LaterLeadEntryValues();
    bool done = false;
    LaterPlanSuitChecks(done, f);
    EXPECT_EQ(PlanSuits[0], 0);
}

TEST(LaterPlanSuitChecks, OnlyPartnerHoldsThePlanSuitLowForPartnersRuff)
{
    // Partner runs hearts, North is void there; partner is void in clubs and
    // holds the master trump.
    const auto partnerRunsHearts = [] {
        PlanActiveF = true;
        LeadPlan.DeclSeat = kSouth;
        LeadPlan.DeclSuit = 2;
    };
    const Row rows[] = {
        {"low club for partner to ruff", "4s", "K32..5432.A2", "A654.AKQJ32..3", 0, 2, partnerRunsHearts, "C2", kNext},
        {"partner's top trump not the master: nothing decided", "4s", "K32..5432.A2", "Q654.AKQJ32..3", 0, 2,
         partnerRunsHearts, "none", kNext},
        {"partner not running the suit: nothing decided", "4s", "K32..5432.A2", "A654.AKQJ32..3", 0, 2,
         [] { PlanActiveF = true; }, "none", kNext},
    };
    RunRows(rows);
    // After the ruffing lead the plan is no longer held.
    Position(rows[0]);
    TLaterLeadFacts f = LaterLeadEntryValues();
    bool done = false;
    LaterPlanSuitChecks(done, f);
    EXPECT_FALSE(PlanHoldF);
}

TEST(LaterPlanSuitChecks, HandOverWithoutTheMasterIsCountedAndBounded)
{
    // Hearts the plan suit, the ace out; four trumps out.
    const Row r = {"", "4s", "AK32.K32.32.32", "QJ54.QJ54.54.54", 0, 2, nullptr, "", kNext};
    Position(r);
    TLaterLeadFacts f = LaterLeadEntryValues();
    bool done = false;
    LaterPlanSuitChecks(done, f);
    EXPECT_GE(DrawTrumpCalls, 1);
    EXPECT_LE(DrawTrumpCalls, 3);
    EXPECT_EQ(LeadChainDepth, 0);

    // The fourth hand-over in one lead does not happen.
    Position(r);
    DrawTrumpCalls = 3;
    f = LaterLeadEntryValues();
    done = false;
    PlanHoldF = false;
    LaterPlanSuitChecks(done, f);
    EXPECT_EQ(DrawTrumpCalls, 3);
}

TEST(LaterLeadCascade, HandOversBetweenTheLaterRulesAndTheTrumpDrawingChainEnd)
{
    // Three spades: North holds trumps and hearts only, both marked as the
    // side's long suits, the top trumps and the heart ace out. Whichever
    // chain starts, any exchange between the two stops by the third counted
    // hand-over, every nested entry is left, and the bound on nested entries
    // is not needed (the count itself is tested above).
    const Row r = {"", "3s", "J987.KQ5432..", "T654.J6.5432.32", 0, 0, nullptr, "", kNext};
    const auto markLongSuits = [] {
        LongSuitMarksNS.Any = true;
        LongSuitMarksNS.Suits[1].Marked = true;
        LongSuitMarksNS.Suits[2].Marked = true;
    };
    for (bool fromDrawing : {true, false}) {
        SCOPED_TRACE(fromDrawing ? "from the trump-drawing chain" : "from the later rules");
        Position(r);
        markLongSuits();
        if (!fromDrawing) PlanSuits[0] = 2;
        CurSuit = 1;
        const long stops = LeadChainDepthStops;
        bool done = false;
        if (fromDrawing) {
            DrawTrumpRules(done);
        } else {
            LaterLeadRules(done);
        }
        EXPECT_LE(DrawTrumpCalls, 3);
        EXPECT_EQ(LeadChainDepth, 0);
        EXPECT_EQ(LeadChainDepthStops, stops);
    }

    // With the long plan suit the chain is handed the lead uncounted, once.
    const Row longHearts = {"", "4s", "AK32.AKQJ2.2.2", "QJ54.98765.3.3", 0, 2, nullptr, "", kNext};
    Position(longHearts);
    bool done = false;
    LaterLeadRules(done);
    EXPECT_EQ(LeadChainDepth, 0);
    EXPECT_TRUE(PlanHoldF);
}

TEST(LaterPlanSuitChecks, TrumpsBecomeThePlanSuitAndTheCascadeRunsAgain)
{
    // Hearts the plan suit (dealt A-K-Q between the hands), both hands void
    // in clubs, North's singleton ace of diamonds; nine solid-topped trumps
    // with two low ones out; spades and hearts marked as the side's long
    // suits. The opponents have won the three tricks played, so one more
    // trick defeats the contract.
    struct C1Row {
        const char* Name;
        i32 TricksWonBySide;
        i32 WantPlan;
    };
    const C1Row rows[] = {
        {"one more trick defeats: trumps become the plan", 0, 1},
        {"the contract can spare a trick: hearts stay the plan", 3, 2},
    };
    for (const C1Row& c : rows) {
        SCOPED_TRACE(c.Name);
        const Row r = {"", "4s", "AKQ3.AK432..A", "J9876.Q65..5", 2, 2, nullptr, "", kNext};
        Position(r);
        LongSuitMarksNS.Any = true;
        LongSuitMarksNS.Suits[1].Marked = true;
        LongSuitMarksNS.Suits[2].Marked = true;
        PlayCounts.TricksNS = c.TricksWonBySide;
        TLaterLeadFacts f = LaterLeadEntryValues();
        bool done = false;
        EXPECT_EQ(LaterPlanSuitChecks(done, f), kNext);
        EXPECT_EQ(PlanSuits[0], c.WantPlan);
        EXPECT_EQ(LeadChainDepth, 0);
    }
}
