// The lead-plan rules of the declaring side's second notrump lead cascade,
// run through the whole cascade with no winner memo (its block is passed
// over): South declares and is on lead, North is the dummy, the opponents'
// cards out of sight. Each row records a lead plan for its rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/winner_memo.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Position {
    const char* South;
    const char* North;
    i32 PlanSeat = 3;
    i32 PlanSuit = kHearts;
    const char* Contract = "3t";
    const char* Played = "";
};

// The player level and the margin the rows may change, put back after
// each test.
class LeadPlanFollowRules : public ::testing::Test {
protected:
    void TearDown() override
    {
        Prefs.Advanced = advanced_;
        TrickMargin = margin_;
    }

private:
    std::uint8_t advanced_ = Prefs.Advanced;
    i32 margin_ = TrickMargin;
};

void Place(const Position& p)
{
    ClearPlayRuleMemory();
    Prefs.Advanced = 0;
    SouthLeadsAsDeclarer(p.Contract, p.South, p.North, p.Played);
    Auction.FirstBidNS = Auction.FirstBidEW = TCallRec{};
    OvercallerNS = OvercallerEW = ' ';
    CardsPlayedBy(3) = 3;
    LeadCard.Suit = kClubs;
    CurSuit = kClubs;
    WinnerMemo = {};
    SavedSeat = 3;
    SetDeclarerLeadPlan(p.PlanSeat, p.PlanSuit, false);
}

std::string RunCascade()
{
    bool done = false, stop = false, skip = false;
    FurtherOffNTLeadRules(done, stop, skip);
    return ChosenLeadOf(3, done);
}

void NoExtra() {}
void MarkLong(i32 suit) { LongSuitMarksNS.Any = true; LongSuitMarksNS.Suits[suit].Marked = true; }

struct Case {
    const char* Name;
    Position Pos;
    void (*Extra)();
    const char* Want;
    i32 WantFinesse;        // FinesseSuit afterwards
};

void RunCases(const Case* begin, const Case* end)
{
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->Name);
        Place(c->Pos);
        c->Extra();
        EXPECT_EQ(RunCascade(), c->Want);
        EXPECT_EQ(FinesseSuit, c->WantFinesse);
    }
}

} // namespace

TEST_F(LeadPlanFollowRules, PlanSuitLeads)
{
    const Case cases[] = {
        {"partner's A-J over South's queen: the queen, the finesse noted",
         {"32.Q32.432.5432", "4.AJ4.765.765"}, NoExtra, "HQ", kHearts},
        {"partner's A-Q over South's jack: low, the finesse noted",
         {"32.J32.432.5432", "4.AQ4.765.765"}, NoExtra, "H2", kHearts},
        {"partner's A-T over South's jack: the plan suit's top card",
         {"32.J32.432.5432", "4.AT4.765.765"}, NoExtra, "HJ", 0},
        {"partner's plan, the suit on entry marked long: followed",
         {"32.Q32.432.5432", "4.AJ4.765.765", 1}, [] { MarkLong(kClubs); }, "HQ", kHearts},
        {"partner's plan, the suit on entry not marked long: not followed",
         {"32.Q32.432.5432", "4.AJ4.765.765", 1}, NoExtra, "none", 0},
    };
    RunCases(std::begin(cases), std::end(cases));
}

// The plan ends when South is down to one card of its suit.
TEST_F(LeadPlanFollowRules, PlanEnds)
{
    Place({"32.K2.432.5432", "4.QT5.765.765", 3, kHearts, "3t", ".A.."});
    RunCascade();
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    Place({"32.K.432.5432", "4.QT5.765.765", 3, kHearts, "3t", ".A.."});
    EXPECT_EQ(RunCascade(), "HK");
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
    EXPECT_EQ(LeadPlan.DeclSeat, 0);
}

// At the one and two levels after a low opening lead, South's own memo in
// the plan suit sends South back to the opening suit with its last card.
TEST_F(LeadPlanFollowRules, BackToTheOpeningSuit)
{
    struct Row {
        const char* Name;
        const char* Contract;
        i32 OpeningRank;
        const char* Want;
    } rows[] = {
        {"two notrump after the four led", "2t", kFour, "S2"},
        {"two notrump after the six led: the plan suit's top card", "2t", kSix, "H3"},
        {"three notrump after the four led", "3t", kFour, "H3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Place({"Q32.32.5432.432", "AK4.AK.8765.8765", 3, kHearts, r.Contract});
        LeadCard.Suit = CurSuit = kHearts;
        WinnerMemo = {3, kHearts, false};
        OpeningLd.Suit = kSpades;
        OpeningLd.Rank = r.OpeningRank;
        EXPECT_EQ(RunCascade(), r.Want);
    }
}
