// The declaring side's plan-suit decision in notrump and the two suit tests
// it leans on: South declares and is on lead, North the dummy; each row
// sets the plan records its rule reads and checks the card, the flag, the
// result and the records left.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/notrump/find_suit_to_concede_last_card.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_runs_to_contract.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* South;
    const char* North;
    const char* Played;
    i32 Won;          // tricks the side has won of the three played
    void (*Memos)();  // the records the rule reads; null for none
    const char* Want; // South's card, "none" when no card is chosen
    bool Result;      // the routine's result: a plan suit set without a card
    i32 Plan;         // PlanSuits[0] afterwards
};

void SetRow(const Row& r)
{
    ClearPlayRuleMemory();
    SouthLeadsAsDeclarer("3t", r.South, r.North, r.Played, 2);
    for (i32 seat = kNorth; seat <= kWest; ++seat) CardsPlayedBy(seat) = 3;
    PlayCounts.TricksNS = r.Won;
    TrickMargin = 0;
    CurSuit = kClubs;
    ChosenSuit = kSpades;
    ChosenCardIdx = 0;
    if (r.Memos) r.Memos();
}

void SpadesLong()
{
    MarkLongSuit(kSpades);
    CurSuit = kSpades;
}
void ConcedeWithMargin() { TrickMargin = 2; }
void OwnHeartPlan() { SetDeclarerLeadPlan(kSouth, kHearts, false); }
void OwnMarkedHeartPlan() { SetDeclarerLeadPlan(kSouth, kHearts, true); }
void OwnHeartPlanWonFlagged()
{
    OwnMarkedHeartPlan();
    WinnerMemo = TWinnerMemoRec{kSouth, kHearts, true};
}
void HeartFinessePlan()
{
    OwnMarkedHeartPlan();
    PlanSuits[0] = kHearts;
    PlanActiveF = true;
}
void HeartsFiveCard() { FiveCdSuit = kHearts; }
void SpadesFiveCard() { FiveCdSuit = kSpades; }
void PartnersHeartPlan() { SetDeclarerLeadPlan(kNorth, kHearts, true); }

// South declares `call` on lead after `tricks` tricks, `won` of them taken
// by the side; the plan records cleared.
void Deal(const char* south, const char* north, const char* played = "", const char* call = "3t", i32 tricks = 1,
          i32 won = 1)
{
    ClearPlayRuleMemory();
    SouthLeadsAsDeclarer(call, south, north, played, 2);
    CardsPlayedBy(3) = CardsPlayedBy(1) = tricks;
    PlayCounts.TricksNS = won;
    ChosenSuit = kDiamonds;
    ChosenCardIdx = 0;
    CurSuit = kClubs;
}

} // namespace

TEST(NTPlanSuitRules, Rows)
{
    const Row rows[] = {
        {"the side's long suit runs to the contract: planned, no card", "AKQJT2.32.32.2", "3.54.54.54", "", 3,
         SpadesLong, "none", true, kSpades},
        {"not marked long", "AKQJT2.32.32.2", "3.54.54.54", "", 3, nullptr, "none", false, 0},
        {"a suit to cash: its top card", "AK.J32.32.32", "..54.543", ".AKT987654..", 1, nullptr, "SA", false, 0},
        {"tricks to spare, dummy opposite: the last heart out conceded", "AK.J32.32.32", "..54.543",
         ".AKT987654..", 1, ConcedeWithMargin, "H2", false, 0},
        {"the leader's unmarked plan suit: its top card", "2.KJ3.32.32", "3.Q987.54.54", "", 1, OwnHeartPlan, "HK",
         false, 0},
        {"the marked plan suit: low", "2.KJ3.32.32", "3.Q987.54.54", "", 1, OwnMarkedHeartPlan, "H3", false, 0},
        {"partner's plan, not the leader's", "2.KJ3.32.32", "3.Q987.54.54", "", 1, PartnersHeartPlan, "none",
         false, 0},
        {"the leader won the plan suit's trick flagged, no honour second: dropped", "2.K73.32.32", "3.Q987.54.54",
         "", 1, OwnHeartPlanWonFlagged, "none", false, 0},
        {"both hands good for the finesse of the ace: low, finesse noted", "2.KJ3.32.32", "3.Q987.54.54", "", 1,
         HeartFinessePlan, "H3", false, kHearts},
        {"no trick to spare: the side's long A-K-Q suit planned, no card", "A32.432.432.32", "KQ654.54.54.54", "",
         1, HeartsFiveCard, "none", true, kSpades},
        {"that suit is the side's five-card suit", "A32.432.432.32", "KQ654.54.54.54", "", 1, SpadesFiveCard, "none",
         false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SetRow(r);
        bool done = false;
        EXPECT_EQ(NTPlanSuitRules(done), r.Result);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), r.Want);
        EXPECT_EQ(PlanSuits[0], r.Plan);
    }
}

TEST(NTPlanSuitRules, PlanRecordsKeptOrDropped)
{
    const Row flagged{"", "2.K73.32.32", "3.Q987.54.54", "", 1, OwnHeartPlanWonFlagged, "", false, 0};
    SetRow(flagged);
    bool done = false;
    NTPlanSuitRules(done);
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
    EXPECT_EQ(LeadPlan.DeclSeat, 0);

    const Row finesse{"", "2.KJ3.32.32", "3.Q987.54.54", "", 1, HeartFinessePlan, "", false, 0};
    SetRow(finesse);
    done = false;
    NTPlanSuitRules(done);
    EXPECT_TRUE(PlanLeadF);
    EXPECT_EQ(FinesseSuit, kHearts);

    // Unmarked, the plan suit is led from the top and no finesse is noted.
    const Row plain{"", "2.KJ3.32.32", "3.Q987.54.54", "", 1, OwnHeartPlan, "", false, 0};
    SetRow(plain);
    PlanSuits[0] = kHearts;
    PlanActiveF = true;
    done = false;
    NTPlanSuitRules(done);
    EXPECT_FALSE(PlanLeadF);
    EXPECT_EQ(FinesseSuit, 0);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
}

TEST(NTPlanSuitRules, DoneOnEntrySkipsThePlanRules)
{
    // The closing rules' flag may come in set: the leader's plan is not
    // continued, and a suit to cash still overwrites the card.
    const Row plan{"", "2.KJ3.32.32", "3.Q987.54.54", "", 1, OwnMarkedHeartPlan, "", false, 0};
    SetRow(plan);
    bool done = true;
    ChosenCardIdx = 7;
    EXPECT_FALSE(NTPlanSuitRules(done));
    EXPECT_EQ(ChosenCardIdx, 7);
}

TEST(NTPlanSuitServices, SuitRunsToContract)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Won;
        bool Want;
    } cases[] = {
        // Three notrump, six tricks to come after three won.
        {"the top five with the side, the longer hand's six make it", "AKQJT2.2.2.2", "3.3.3.3", 3, true},
        {"five from the top are one trick short", "AKQJT.2.2.32", "3.3.3.3", 3, false},
        {"partner the longer hand: its length counts", "2.2.2.2", "AKQJT3.3.3.3", 3, true},
        {"the ten out: only the tricks already won count", "AKQJ32.2.2.2", "3.3.3.3", 3, false},
        {"the ten out and the contract already made", "AKQJ32.2.2.2", "3.3.3.3", 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.South, c.North, "", "3t", c.Won, c.Won);
        CurSuit = kSpades;
        EXPECT_EQ(SuitRunsToContract(), c.Want);
        EXPECT_EQ(CurSuit, kSpades);
    }
}

TEST(NTPlanSuitServices, FindSuitToConcedeLastCard)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        // Spades: the queen alone out, North void; CurSuit hearts is short.
        {"one card out over the side's three", "J32.32.32.32", ".54.54.54", "AKT987654...", true},
        {"two cards out", "J32.32.32.32", ".54.54.54", "AKT98765...", false},
        {"the side holds the master", "Q32.32.32.32", ".54.54.54", "AKT987654...", false},
        {"partner holds a card of it", "J32.32.32.32", "4.54.54.54", "AKT98765...", false},
        {"the leader holds two", "J2.32.32.32", ".54.54.54", "AKT9876543...", false},
        {"partner has two masters outside", "J32.32.32.32", ".AK.A.54", "AKT987654...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.South, c.North, c.Played);
        CurSuit = kHearts;
        EXPECT_EQ(FindSuitToConcedeLastCard(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kHearts);
    }
}
