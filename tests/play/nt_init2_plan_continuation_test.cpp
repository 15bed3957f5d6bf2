// The plan-continuation block of the declaring side's first notrump lead
// cascade: its gate and closing low card through the block's entry, then
// each rule group with the cascade's frame loaded. Each position keeps a
// live plan in the suit given, as a recorded plan leaves it.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/nt_init2_plan_continuation.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/nt_init2_closing_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Pos = NTInit2ClosingPos;

// The groups as closing-rule entries: their "block ended" answer is
// decided by the rows' leads and plans.
void RecordGroup(bool& Done, TNTInit2Frame& f) { NTInit2PlanRecordRules(Done, f); }
void CashAndDropGroup(bool& Done, TNTInit2Frame& f) { NTInit2PlanCashAndDropRules(Done, f); }
void SuitCardGroup(bool& Done, TNTInit2Frame& f) { NTInit2PlanSuitCardRules(Done, f); }

void LeaderWonPlanSuit() { WinnerMemo = TWinnerMemoRec{kSouth, kHearts, false}; }
void OwnClubRecord() { SetDeclarerLeadPlan(kSouth, kClubs, false); }
void OwnClubRecordHeartsLong()
{
    OwnClubRecord();
    LongSuitNT = kHearts;
}
void RememberedShortSpades() { SuitMemo = kSpades; }
void EastOutOfHearts() { ShowedOutOf(kEast, kHearts) = true; }
void AdvancedOff() { Prefs.Advanced = 0; }
void PlanNotActive() { PlanActiveF = false; }

} // namespace

TEST(NTInit2PlanContinuation, BlockGateAndClosingLowCard)
{
    AdvancedLevelKept keep;
    const Pos rows[] = {
        {"nothing else applies: the lowest card of the plan suit", "K2.8532.32.5432", "43.764.54.76", "", kSpades, 4,
         kHearts, nullptr, "H2", kHearts},
        {"the Advanced level off: the block is passed over", "K2.8532.32.5432", "43.764.54.76", "", kSpades, 4, kHearts,
         AdvancedOff, "none", kHearts},
        {"no live plan", "K2.8532.32.5432", "43.764.54.76", "", kSpades, 4, kHearts, PlanNotActive, "none", kHearts},
        {"the leader is out of the plan suit", "K2..32.5432", "43.764.54.76", "", kSpades, 4, kHearts, nullptr, "none",
         kHearts},
    };
    RunNTInit2ClosingRows(NTInit2PlanContinuation, rows, std::size(rows));
}

TEST(NTInit2PlanContinuation, PlanRecordRules)
{
    AdvancedLevelKept keep;
    const Pos rows[] = {
        {"the leader's master won the last trick: the K-9 of partner's A-Q-8 master suit", "54.A32.K9.32",
         "32.J4.AQ85.7654", "", kSpades, 2, kHearts, LeaderWonPlanSuit, "CK", kHearts},
        {"without the winner memo", "54.A32.K9.32", "32.J4.AQ85.7654", "", kSpades, 2, kHearts, nullptr, "none",
         kHearts},
        {"the leader down to one card of its record suit: that card", "54.8532.7.32", "32.764.54.7654", "", kSpades, 4,
         kHearts, OwnClubRecord, "C7", kHearts},
        {"two cards of the record suit", "54.8532.72.32", "32.764.54.7654", "", kSpades, 4, kHearts, OwnClubRecord,
         "none", kHearts},
        {"the long suit planned: the record suit's K-x under partner's bare ace, low", "54.8532.K3.32",
         "32.764.A.7654", "", kSpades, 4, kHearts, OwnClubRecordHeartsLong, "C3", kHearts},
        {"partner's ace not bare", "54.8532.K3.32", "32.764.A4.7654", "", kSpades, 4, kHearts,
         OwnClubRecordHeartsLong, "none", kHearts},
    };
    RunNTInit2ClosingRows(RecordGroup, rows, std::size(rows));
}

TEST(NTInit2PlanContinuation, MarkedRecordAfterMasterWin)
{
    AdvancedLevelKept keep;
    const Pos p{"", "54.A32.K9.32", "32.J4.AQ85.7654", "", kSpades, 2, kHearts, LeaderWonPlanSuit, "CK", kHearts};
    SetNTInit2ClosingPos(p, "3t");
    TNTInit2Frame f;
    LoadNTInit2Frame(f);
    bool done = false;
    EXPECT_TRUE(NTInit2PlanRecordRules(done, f));
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_TRUE(LeadPlan.DeclMark);
}

TEST(NTInit2PlanContinuation, PlanCashAndDropRules)
{
    AdvancedLevelKept keep;
    const Pos rows[] = {
        {"the leader's queen equal to partner's bare jack, spades to cash: low, the plan passes to spades",
         "A2.Q32.32.32", "43.J.54.54", "", kHearts, 4, kHearts, nullptr, "H2", kSpades},
        {"partner's jack not bare: the queen over partner's low cards", "A2.Q32.32.32", "43.J4.54.54", "", kHearts, 4,
         kHearts, nullptr, "HQ", kHearts},
        {"the leader's jack over partner's low cards", "K2.J32.32.32", "43.54.54.54", "", kClubs, 4, kHearts, nullptr,
         "none", kHearts},
        {"partner void and the master out: the plan is dropped", "K2.J.32.32", "43..54.54", "", kClubs, 4, kHearts,
         nullptr, "none", 0},
        {"partner void, the leader's jack the master: its top card", "K2.J.32.32", "43..54.54", ".AKQ..", kClubs, 4,
         kHearts, nullptr, "HJ", kHearts},
        {"a master to cash where partner is void: its top card", "A2.8532.32.32", ".764.54.5432", "", kClubs, 4,
         kHearts, nullptr, "SA", kHearts},
        {"the master suit is a remembered short suit", "A2.8532.32.32", ".764.54.5432", "", kClubs, 4, kHearts,
         RememberedShortSpades, "none", kHearts},
    };
    RunNTInit2ClosingRows(CashAndDropGroup, rows, std::size(rows));
}

TEST(NTInit2PlanContinuation, PlanSuitCardRules)
{
    AdvancedLevelKept keep;
    const Pos rows[] = {
        {"the leader's short master beside partner's two top winners", "K2.A2.32.32", "43.KQ.54.54", "", kSpades, 4,
         kHearts, nullptr, "HA", kHearts},
        {"partner's king alone a winner", "K2.A2.32.32", "43.K5.54.54", "", kSpades, 4, kHearts, nullptr, "H2",
         kHearts},
        {"one heart out, partner's bare low card above the leader's lowest: the ace first", "K2.A32.32.32",
         "43.4.54.54", ".KQT98765..", kHearts, 4, kHearts, nullptr, "HA", kHearts},
        {"partner void there", "K2.A32.32.32", "43..54.54", ".KQT98765..", kHearts, 4, kHearts, nullptr, "H2",
         kHearts},
        {"the leader won the last trick under partner's winner: its jack", "K2.J32.32.32", "43.A54.54.54", "", kSpades,
         4, kHearts, LeaderWonPlanSuit, "HJ", kHearts},
        {"no winner memo", "K2.J32.32.32", "43.A54.54.54", "", kSpades, 4, kHearts, nullptr, "H2", kHearts},
        {"the leader's Q-x below partner's longer A-K: the queen unblocks", "K2.Q2.32.32", "43.AK54.54.54", "",
         kHearts, 4, kHearts, nullptr, "HQ", kHearts},
        {"Q-x-x does not block", "K2.Q32.32.32", "43.AK54.54.54", "", kHearts, 4, kHearts, nullptr, "H2", kHearts},
    };
    RunNTInit2ClosingRows(SuitCardGroup, rows, std::size(rows));
}

TEST(NTInit2PlanContinuation, SlamPlanDroppedWhenShortAndShownOut)
{
    AdvancedLevelKept keep;
    const Pos rows[] = {
        {"a slam, seven gone of a short plan suit an opponent is out of: the plan is dropped", "K2.32.32.32",
         "43.4.54.54", ".AKQJT98..", kSpades, 4, kHearts, EastOutOfHearts, "none", 0},
        {"both opponents still in it: the lowest card", "K2.32.32.32", "43.4.54.54", ".AKQJT98..", kSpades, 4, kHearts,
         nullptr, "H2", kHearts},
    };
    RunNTInit2ClosingRows(SuitCardGroup, rows, std::size(rows), "6t");
}

// A test before the top-card rule may leave ChosenSuit on a suit partner
// holds a master in and the leader is void in: the rule still ends the
// block, but no card is named from the leader's empty slot.
TEST(NTInit2PlanContinuation, TopCardNeverNamedFromAnEmptySlot)
{
    AdvancedLevelKept keep;
    const Pos p{"", "A2.Q32..32", "43.54.AK.54", "", kSpades, 4, kHearts, nullptr, "none", kHearts};
    SetNTInit2ClosingPos(p, "3t");
    ChosenSuit = kClubs;
    TNTInit2Frame f;
    LoadNTInit2Frame(f);
    bool done = false;
    EXPECT_TRUE(NTInit2PlanCashAndDropRules(done, f));
    EXPECT_FALSE(done);
    EXPECT_EQ(ChosenLeadOf(kSouth, done), "none");
}
