// The declaring side's early lead rules in a suit contract: the plan rules
// before the gate, the gate itself and the resume flags, the leads tried
// while the long fit suit is passed over, and the plan-suit rules. Each
// group is called directly after the entry values are taken as the routine
// takes them. North declares and is on lead after winning every trick so
// far; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/suit_leads/early_suit_lead_frame.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Contract;
    i32 Tricks;
    const char* North;
    const char* South;
    const char* East;
    i32 TrumpsGone;  // the opponents' highest trumps already played
    i32 LedSuit;     // the suit of the card that won the last trick
    void (*Adjust)();
    const char* Want;
};

void Position(const Row& r)
{
    NorthToLeadAfterAce(r.Contract, r.Tricks, r.North, r.South, r.East, r.TrumpsGone, r.LedSuit, false);
    SkipLongFitF = false;
    TrumpLedF = false;
    if (r.Adjust) r.Adjust();
}

template <std::size_t N, class Run>
void RunRows(const Row (&rows)[N], Run run)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Position(r);
        EXPECT_EQ(run(), r.Want);
    }
}

std::string Yes(bool b) { return b ? "yes" : "no"; }

// ---- before the gate ----

// Whether the group ended the routine, and whether the plan is still held.
std::string BeforeGate()
{
    TEarlyLeadFacts f = EarlyLeadEntryValues();
    bool done = false;
    const bool ended = EarlyPlanDropOrRuffRules(done, f);
    return Yes(ended) + (PlanHoldF ? " held" : " dropped");
}

void HeldTrumpPlan()
{
    PlanHoldF = true;
    PlanSuits[0] = 1;
}

TEST(EarlySuitLeads, TrumpPlanDroppedBelowGame)
{
    // Eight trumps between the hands, the opponents' ace gone; the last
    // trick was a trump.
    const char* n = "KQJ32.A32.K32.32";
    const char* s = "T98.K54.Q54.A654";
    const char* e = "A7.QJ.AJT.KQJ";
    const Row rows[] = {
        {"trumps were led: the plan is dropped", "3s", 2, n, s, e, 1, 1,
         [] { HeldTrumpPlan(); TrumpLedF = true; }, "yes dropped"},
        {"an opponent won the last trick: dropped", "3s", 2, n, s, e, 1, 1,
         [] { HeldTrumpPlan(); LeadCard.Seat = kEast; }, "yes dropped"},
        {"the side won, no trump lead: kept", "3s", 2, n, s, e, 1, 1, HeldTrumpPlan, "no held"},
        {"a game contract: kept", "4s", 2, n, s, e, 1, 1, [] { HeldTrumpPlan(); TrumpLedF = true; }, "no held"},
        {"the last trick was not a trump: kept", "3s", 2, n, s, e, 1, 2,
         [] { HeldTrumpPlan(); TrumpLedF = true; }, "no held"},
        {"nine trumps between the hands: kept", "3s", 2, n, s, e, 1, 1,
         [] { HeldTrumpPlan(); TrumpLedF = true; SideTrumpLen = 9; }, "no held"},
        {"the trumps all accounted for: kept", "3s", 2, n, s, e, 5, 1,
         [] { HeldTrumpPlan(); TrumpLedF = true; }, "no held"},
    };
    RunRows(rows, BeforeGate);
}

// Whether the group ended the routine, and the ruffing plan it left.
std::string RuffPlan()
{
    TEarlyLeadFacts f = EarlyLeadEntryValues();
    bool done = false;
    const bool ended = EarlyPlanDropOrRuffRules(done, f);
    return Yes(ended) + (RuffPlanF && PlanHoldF && RuffPlanSuit == 1 && PlanSuits[0] == 1 ? " ruff plan" : " no plan");
}

TEST(EarlySuitLeads, RuffPlannedInPartnersHandBeforeTheGate)
{
    // North holds all eight trumps, partner none but the ace of clubs.
    const char* n = "KQJT9876.32.32.2";
    const char* s = ".KQ543.A54.Q5432";
    const char* e = "A5.JT9.KQJT.AKJT";
    const Row rows[] = {
        {"early, partner void in trumps with a side master: the plan, no plan held before", "4s", 1, n, s, e, 0, 2,
         nullptr, "yes ruff plan"},
        {"the third trick played: no plan", "4s", 3, n, s, e, 0, 2, nullptr, "no no plan"},
        {"a slam: no plan", "6s", 1, n, s, e, 0, 2, nullptr, "no no plan"},
        {"partner holds a trump: no plan", "4s", 1, n, "2.KQ543.A54.Q543", e, 0, 2, nullptr, "no no plan"},
        {"partner without a side master: no plan", "4s", 1, n, ".KQ543.654.Q5432", e, 0, 2, nullptr, "no no plan"},
    };
    RunRows(rows, RuffPlan);
}

// ---- the gate and the resume flags ----

// The three flags (closing, void-suit, ruff) and the card.
std::string WholeRoutine()
{
    bool done = false, closing = false, voidSuit = false, ruff = false;
    EarlySuitLeadRules(done, closing, voidSuit, ruff);
    std::string flags = std::string(closing ? "c" : "-") + (voidSuit ? "v" : "-") + (ruff ? "r" : "-");
    return flags + " " + NorthChoice(done) + " " + std::to_string(CurSuit);
}

void HeldSidePlanSkipLongFit()
{
    PlanHoldF = true;
    PlanSuits[0] = 3;
    SkipLongFitF = true;
}

TEST(EarlySuitLeads, GateAndTheEndOfTheSkipLongFitRules)
{
    // Seven trumps, the opponents' top one the nine; no singleton, partner
    // holds trumps. The last trick was won in hearts.
    const char* n = "AKJ2.K32.K32.K32";
    const char* s = "QT5.A654.A54.A54";
    const char* e = "9876.QJT.QJT.QJT";
    const Row rows[] = {
        {"a plan held, the long fit passed over: on at the partner-ruff group in hearts", "4s", 2, n, s, e, 0, 2,
         HeldSidePlanSkipLongFit, "--r none 2"},
        {"a trump plan held: the closing stage as well", "4s", 2, n, s, e, 0, 2,
         [] { HeldSidePlanSkipLongFit(); PlanSuits[0] = 1; }, "c-r none 2"},
        {"no plan held: no rule past the gate", "4s", 2, n, s, e, 0, 2,
         [] { HeldSidePlanSkipLongFit(); PlanHoldF = false; }, "--- none 2"},
        {"a suit noted: no rule past the gate", "4s", 2, n, s, e, 0, 2,
         [] { HeldSidePlanSkipLongFit(); NotedSuit = 4; }, "--- none 2"},
        {"the trumps all accounted for: no rule past the gate", "4s", 2, n, s, e, 6, 2, HeldSidePlanSkipLongFit,
         "--- none 2"},
    };
    RunRows(rows, WholeRoutine);
}

// The card the skip-long-fit group chose and the flags it set.
std::string SkipLongFitGroup()
{
    TEarlyLeadFacts f = EarlyLeadEntryValues();
    bool done = false;
    const bool ended = EarlySkipLongFitRules(done, f);
    return Yes(ended) + " " + NorthChoice(done) + (f.ToRuff ? " r" : " -");
}

TEST(EarlySuitLeads, SingletonOrPartnersEntryWhileTheLongFitIsPassedOver)
{
    // Partner holds no trump and the ace of hearts, clubs and diamonds.
    const char* n = "AKJ987.32.K32.32";
    const char* s = ".A654.A54.A5432";
    const char* e = "QT.QJT.QJT.QJT";
    const Row rows[] = {
        {"a singleton diamond opposite partner's ace: the singleton", "4s", 2, "AKJ9876.32.K32.2", s, e, 0, 2,
         HeldSidePlanSkipLongFit, "yes D2 -"},
        {"no singleton, partner void in trumps with an entry: a low card toward it", "4s", 2, n, s, e, 0, 2,
         HeldSidePlanSkipLongFit, "yes H2 -"},
        {"partner holds a trump: the partner-ruff group instead", "4s", 2, n, "2.A654.A54.A543", e, 0, 2,
         HeldSidePlanSkipLongFit, "yes none r"},
    };
    RunRows(rows, SkipLongFitGroup);
}

// ---- the plan-suit rules ----

std::string TrumpPlanGroup()
{
    TEarlyLeadFacts f = EarlyLeadEntryValues();
    bool done = false;
    EarlyTrumpPlanRules(done, f);
    return NorthChoice(done);
}

void LeadersTrumpPlan()
{
    LeadPlan.DeclSuit = 1;
    LeadPlan.DeclSeat = kNorth;
}

TEST(EarlySuitLeads, QueenOfTrumpsAfterTheAce)
{
    // Six trumps to the queen opposite a singleton ten; the ace has gone.
    const char* n = "Q98765.32.K32.K3";
    const char* s = "T.A654.A654.A542";
    const char* e = "KJ.QJT.QJT.QJT";
    const Row rows[] = {
        {"the leader's plan in trumps: the queen", "4s", 2, n, s, e, 1, 2, LeadersTrumpPlan, "SQ"},
        {"the plan marked: no lead", "4s", 2, n, s, e, 1, 2, [] { LeadersTrumpPlan(); LeadPlan.DeclMark = true; },
         "none"},
        {"partner's plan: no lead", "4s", 2, n, s, e, 1, 2, [] { LeadersTrumpPlan(); LeadPlan.DeclSeat = kSouth; },
         "none"},
        {"the ace not played: no lead", "4s", 2, n, s, e, 0, 2, LeadersTrumpPlan, "none"},
        {"five trumps dealt to the leader: no lead", "4s", 2, "Q9876.32.K32.K32", "T.A654.A54.A5432", e, 1, 2,
         LeadersTrumpPlan, "none"},
        {"eight trumps between the hands: no lead", "4s", 2, n, "T4.A654.A54.A542", e, 1, 2, LeadersTrumpPlan, "none"},
    };
    RunRows(rows, TrumpPlanGroup);
}

// Whether a check fired, and the plan suit left.
std::string OwnPlanChecks()
{
    TEarlyLeadFacts f = EarlyLeadEntryValues();
    bool done = false;
    const bool fired = EarlyOwnPlanSuitChecks(done, f);
    return Yes(fired) + " " + std::to_string(LeadPlan.DeclSuit);
}

void LeadersHeartPlan()
{
    LeadPlan.DeclSuit = 2;
    LeadPlan.DeclSeat = kNorth;
}

TEST(EarlySuitLeads, PlanSuitDroppedWhenPartnersWinnersMakeTheContract)
{
    // After five tricks: one low trump out, the leader's hearts without the
    // master, partner's aces of clubs and diamonds; partner's hearts are
    // low.
    const char* n = "AK2.Q32.K2.2";
    const char* s = "QJ3.54.A43.A";
    const char* e = "4.AKJ.JT9.KQ";
    const Row rows[] = {
        {"partner's top heart no winner: the plan is dropped", "2s", 5, n, s, e, 6, 2, LeadersHeartPlan, "yes 0"},
        {"the leader holds the master heart: kept", "2s", 5, "AK2.A32.K2.2", s, e, 6, 2, LeadersHeartPlan, "no 2"},
        {"two trumps out: kept", "2s", 5, n, s, e, 5, 2, LeadersHeartPlan, "no 2"},
        {"partner with one winner: kept", "2s", 5, n, "QJ3.54.432.A", e, 6, 2, LeadersHeartPlan, "no 2"},
        {"three more tricks do not make the contract: kept", "3s", 5, n, s, e, 6, 2, LeadersHeartPlan, "no 2"},
    };
    RunRows(rows, OwnPlanChecks);
}

// ---- the middle rules ----

// Whether a middle rule of the trump and slam group held, the card, and
// the void-suit resume flag.
std::string MiddleTrumpAndSlam()
{
    TEarlyLeadFacts f = EarlyLeadEntryValues();
    CurSuit = f.PrevWinSuit;
    bool done = false;
    const bool held = EarlyMiddleTrumpAndSlamRules(done, f);
    return Yes(held) + " " + NorthChoice(done) + (f.ToVoidSuit ? " v" : " -");
}

TEST(EarlySuitLeads, SingletonInPartnersVoidSuitOrTheVoidSuitRules)
{
    // North's singleton club is partner's void; partner holds one trump.
    // The last trick was won in hearts.
    const char* n = "AKQ32.32.5.AJ432";
    const char* s = "J.KJ7654..QT987";
    const char* e = "T98.AQT.KQJT.K6";
    const Row rows[] = {
        {"the singleton below the master: led", "4s", 2, n, s, e, 0, 2, nullptr, "yes C5 -"},
        {"the singleton is the master: not led", "4s", 2, "AKQ32.32.A.KJ432", s, e, 0, 2, nullptr, "no none -"},
        {"partner holds two trumps: not led", "4s", 2, n, "J7.KJ765..QT987", e, 0, 2, nullptr, "no none -"},
        {"the last trick a trump: not led", "4s", 2, n, s, e, 0, 1, nullptr, "no none -"},
        {"partner holds two trumps, the leader's own plan recorded: the void-suit rules", "4s", 2, n,
         "J7.KJ765..QT987", e, 0, 2, [] { SetDeclarerLeadPlan(kNorth, 4, false); }, "yes none v"},
        {"partner's plan recorded: no hand-over", "4s", 2, n, "J7.KJ765..QT987", e, 0, 2,
         [] { SetDeclarerLeadPlan(kSouth, 4, false); }, "no none -"},
    };
    RunRows(rows, MiddleTrumpAndSlam);
}

// Whether a middle rule of the partner-void group held, and the card.
std::string MiddlePartnerVoid()
{
    TEarlyLeadFacts f = EarlyLeadEntryValues();
    CurSuit = f.PrevWinSuit;
    bool done = false;
    const bool held = EarlyMiddlePartnerVoidRules(done, f);
    return Yes(held) + " " + NorthChoice(done);
}

void AceOfHeartsPlayed() { PlayedCards[2][1] = TCardRec{kAce, 2}; }

TEST(EarlySuitLeads, MasterOfTheLastTricksSuitCashedLaterInThePlay)
{
    // Hearts won the last trick; North's king is the master now, partner
    // is void there with trumps and two side suits.
    const char* n = "AK3.K2.Q3.432";
    const char* s = "QJ2..AJ4.KQ5";
    const char* e = "T98.QJT.KT9.AJT";
    const Row rows[] = {
        {"after the sixth trick: the master", "4s", 6, n, s, e, 0, 2, AceOfHeartsPlayed, "yes HK"},
        {"after the fifth: not this rule", "4s", 5, n, s, e, 0, 2, AceOfHeartsPlayed, "no none"},
        {"the ace still out: no master to cash", "4s", 6, n, s, e, 0, 2, nullptr, "no none"},
        {"partner holds a heart: not this rule", "4s", 6, n, "QJ2.5.AJ4.KQ5", e, 0, 2, AceOfHeartsPlayed, "no none"},
        {"partner holds trumps and one side suit: not this rule", "4s", 6, n, "QJ2...KQJ5", e, 0, 2,
         AceOfHeartsPlayed, "no none"},
    };
    RunRows(rows, MiddlePartnerVoid);
}

// Whether a rule of the middle rules' second half held, the card, the
// closing-stage flag and the plan-lead flag left.
std::string MiddleSecondHalf()
{
    TEarlyLeadFacts f = EarlyLeadEntryValues();
    CurSuit = f.PrevWinSuit;
    PlanLeadF = false;
    bool done = false;
    const bool held = EarlyMiddleRulesSecondHalf(done, f);
    return Yes(held) + " " + NorthChoice(done) + (f.ToClosing ? " c" : " -") + (PlanLeadF ? " p" : " -");
}

void ClubsToDevelop()
{
    DevSuit = 3;
    PlanLeadF = true;
}

TEST(EarlySuitLeads, DevelopmentSuitTowardPartnersEntryOrTheClosingStage)
{
    // Clubs are the suit to develop; partner holds the red aces.
    const char* n = "AKJ2.K32.Q32.K32";
    const char* e = "9876.QJT.AKJT.QJ";
    const Row rows[] = {
        {"partner holds clubs and an entry: low toward the entry", "4s", 2, n, "QT5.A654.54.A543", e, 0, 2,
         ClubsToDevelop, "yes H2 - -"},
        {"partner void in clubs: on to the closing stage", "4s", 2, n, "QT5.A654..A5432", e, 0, 2, ClubsToDevelop,
         "yes none c -"},
        {"nothing to develop: the trump-lead plan, with the plan-lead flag as it came in", "4s", 2, n,
         "QT5.A654..A5432", e, 0, 2, [] { DevSuit = 0; PlanLeadF = true; }, "yes none - p"},
    };
    RunRows(rows, MiddleSecondHalf);
}

// ---- the closing rules ----

// The card, the closing-stage flag and the plan suit left.
std::string Closing()
{
    TEarlyLeadFacts f = EarlyLeadEntryValues();
    CurSuit = f.PrevWinSuit;
    bool done = false;
    EarlyClosingRules(done, f);
    return NorthChoice(done) + (f.ToClosing ? " c " : " - ") + std::to_string(PlanSuits[0]) + (PlanHoldF ? " held" : "");
}

void HeldPlanSolidTrumps()
{
    PlanHoldF = true;
    SolidTrumps = true;
}

TEST(EarlySuitLeads, LowForPartnersRuffOrTheClosingStage)
{
    // Nine solid trumps, the opponents' low ones out; partner void in
    // hearts, the last trick's suit, and without a side winner.
    const char* n = "AKQ2.Q32.Q32.Q32";
    const char* e = "654.AKJT.AKJ.AKJ";
    const Row rows[] = {
        {"a low heart for partner to ruff, hearts the plan now", "4s", 2, n, "JT987..T987.T987", e, 0, 2,
         HeldPlanSolidTrumps, "H2 - 2"},
        {"partner holds a heart: nothing holds, the closing stage", "4s", 2, n, "JT987.5.T987.T98", e, 0, 2,
         HeldPlanSolidTrumps, "none c 0 held"},
        {"the trumps not solid: the closing stage", "4s", 2, n, "JT987..T987.T987", e, 0, 2,
         [] { PlanHoldF = true; }, "none c 0 held"},
    };
    RunRows(rows, Closing);
}

} // namespace
