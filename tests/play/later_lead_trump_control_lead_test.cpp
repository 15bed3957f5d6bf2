// The later lead rules' trump-control group, called directly after the
// entry values are taken as the cascade takes them, and the cascade's own
// entry: its bound on nested entries and the caller's suit put back.
// North declares spades and is on lead after winning every trick so far;
// South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/later_lead_frame.h"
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
    i32 TrumpsGone;  // the opponents' highest trumps already played
    i32 LedSuit;     // the suit of the ace North led to the last trick
    void (*Adjust)();
    const char* Want;
};

void Position(const Row& r)
{
    NorthToLeadAfterAce(r.Contract, r.Tricks, r.North, r.South, "..AQJ.KJT", r.TrumpsGone, r.LedSuit, true);
    ShortWeakSuit = 0;
    WinnerMemo = TWinnerMemoRec{};
    LastRuleSuit = 0;
    DrawTrumpCalls = 0;
    SkipLongFitF = false;
    ResetLeadChainDepth();
    if (r.Adjust) r.Adjust();
}

std::string RunGroup(const Row& r)
{
    Position(r);
    TLaterLeadFacts f = LaterLeadEntryValues();
    bool done = false;
    LaterTrumpControlGroup(done, f);
    return NorthChoice(done);
}

template <std::size_t N>
void RunRows(const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunGroup(r), r.Want);
    }
}

// Solid trumps and the hearts (dealt 3-2 opposite partner's A-4) noted as
// the short weak suit; clubs Q-J opposite the ten with the ace and king
// out; diamonds dealt A-K-Q between the hands.
void SolidTrumpsShortHearts()
{
    SolidTrumps = true;
    ShortWeakSuit = 2;
}

} // namespace

TEST(LaterTrumpControlLeads, EarlyLowLeadWithSolidTrumpsDrawn)
{
    const char* north = "AKQJ9.32.QJ32.AK";
    const char* south = "T876.A4.T98.Q32";
    const Row rows[] = {
        {"trumps drawn at trick four: the suit dealt A-K-Q, its lowest card", "4s", 3, north, south, 4, 1,
         SolidTrumpsShortHearts, "DK"},
        {"after the fifth trick: not this rule", "4s", 5, north, south, 4, 1, SolidTrumpsShortHearts, "none"},
        {"an opponent's trump still out: not this rule", "4s", 3, north, south, 3, 1, SolidTrumpsShortHearts, "none"},
        {"trumps not solid: not this rule", "4s", 3, north, south, 4, 1, [] { ShortWeakSuit = 2; }, "none"},
        {"a slam: not this rule", "6s", 3, north, south, 4, 1, SolidTrumpsShortHearts, "none"},
        {"notrump: no trumps to count", "4n", 3, north, south, 0, 1, SolidTrumpsShortHearts, "none"},
    };
    RunRows(rows);
}

TEST(LaterTrumpControlLeads, SlamReturnToTheSuitTheSideLastRan)
{
    // Six spades, nine trumps with the top three, the opponents' two low
    // trumps out; the side last ran diamonds (dealt A-K-Q, partner void).
    const auto lastRanDiamonds = [] {
        SolidTrumps = true;
        LastRuleSuit = 4;
        LeadPlan.DeclSuit = 4;
        LeadPlan.DeclSeat = kNorth;
    };
    const char* north = "AKQ32.32.32.AKQ4";
    const char* south = "7654.AK54.Q54.";
    const Row rows[] = {
        {"the side ran diamonds: their top", "6s", 3, north, south, 2, 2, lastRanDiamonds, "DA"},
        {"a game: not this rule", "4s", 3, north, south, 2, 2, lastRanDiamonds, "none"},
        {"the plan marked: not this rule", "6s", 3, north, south, 2, 2,
         [] {
             SolidTrumps = true;
             LastRuleSuit = 4;
             LeadPlan.DeclSuit = 4;
             LeadPlan.DeclSeat = kNorth;
             LeadPlan.DeclMark = true;
         },
         "none"},
    };
    RunRows(rows);
}

TEST(LaterTrumpControlLeads, PartnerWithTrumpsAndOneSideSuit)
{
    // South holds spades and hearts only; the opponents hold the low trumps.
    const Row rows[] = {
        {"the last trick's suit partner is void in: its top", "4s", 3, "AK5.532.Q32.432", "QJ87.Q7643..", 3, 3, nullptr,
         "CQ"},
        {"partner's hearts above the leader's low one: the master trump", "4s", 3, "AK5.532.K32.432", "QJ87.Q7643..", 3,
         2, nullptr, "SA"},
        {"eleven trumps counted with the two top ones: the top trump", "4s", 3, "AK5.98.K32.432", "QJ87.7643..", 4, 2,
         nullptr, "SA"},
        {"five trumps out: a low trump toward partner's queen", "4s", 3, "AK5.98.K32.432", "QJ87.7643..", 1, 2, nullptr,
         "S5"},
        {"three trumps out: the leader's two top trumps draw them, no low trump", "4s", 3, "AK5.98.K32.432",
         "QJ87.7643..", 3, 2, nullptr, "none"},
        {"partner holds two side suits: no rule of the block", "4s", 3, "AK5.98.K32.432", "QJ87.7643.2.", 3, 2, nullptr,
         "none"},
        {"the opponents hold the top trump: no rule of the block", "4s", 3, "K65.98.K32.432", "QJ87.7643..", 0, 2,
         [] { PutHandInPlay(kEast, "AT9.AQJ.KJT."); }, "none"},
    };
    RunRows(rows);
}

TEST(LaterTrumpControlLeads, TrumpDrawingHandOverIsCountedAndBounded)
{
    // Nine trumps with the ace and king, the queen out: the trump-drawing
    // chain takes over, at most three times within one lead.
    const Row r = {"", "4s", 3, "AK32.98.K32.432", "J8765.7643..", 0, 2, nullptr, ""};
    Position(r);
    TLaterLeadFacts f = LaterLeadEntryValues();
    bool done = false;
    LaterTrumpControlGroup(done, f);
    EXPECT_EQ(DrawTrumpCalls, 1);
    EXPECT_TRUE(PlanHoldF);

    Position(r);
    DrawTrumpCalls = 3;
    f = LaterLeadEntryValues();
    done = false;
    LaterTrumpControlGroup(done, f);
    EXPECT_EQ(DrawTrumpCalls, 3);
}

TEST(LaterLeadCascade, PutsTheCallersSuitBackAndStopsAtTheBound)
{
    const Row r = {"", "4s", 3, "AKQJ9.32.QJ32.AK", "T876.A4.T98.Q32", 4, 1, SolidTrumpsShortHearts, ""};
    Position(r);
    CurSuit = 3;
    bool done = false;
    LaterLeadRules(done);
    EXPECT_EQ(NorthChoice(done), "DK");
    EXPECT_EQ(CurSuit, 3);
    EXPECT_EQ(LeadChainDepth, 0);

    // Past the bound on nested entries the cascade decides nothing.
    Position(r);
    const long stops = LeadChainDepthStops;
    LeadChainDepth = kLeadChainDepthLimit;
    done = false;
    LaterLeadRules(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(LeadChainDepthStops, stops + 1);
    ResetLeadChainDepth();
}
