// The honour-suit branch's finesse and safety-plan rules of the declaring
// side's first notrump lead cascade, run through the cascade itself: South
// declares and is on lead after the tricks given, North the dummy; the
// opponents' cards are those neither held nor played. Each row names the
// rule that decides it and sets the memos that rule reads; the side's
// tricks won let its sure winners make the contract, so that the main
// block is reached.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/nt_init2_main_block_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Pos = NTInit2MainPos;

std::string Lead(const Pos& p) { return NTInit2MainBlockLead(p); }
void RunRows(const Pos* rows, size_t n) { RunNTInit2MainRows(rows, n); }

void SpadesMarkedLong()
{
    LongSuitMarksNS.Suits[kSpades].Marked = true;
}

} // namespace

TEST(NTInit2FinesseRules, QueenNineFour)
{
    const Pos rows[] = {
        // Below four notrump at trick 3, North's masters in suits South
        // cannot reach make the tricks needed.
        {"the leader dealt Q-J-T-9 over partner's doubleton: the queen, planned", "1t", "QJT9...32", "54.AKQ.AKQ.54",
         "", kDiamonds, 2, 2, nullptr, "SQ", kSpades},
        {"partner's Q-J-T-9 over the leader's doubleton: low, planned", "1t", "32...5432", "QJT9.AKQ.AKQ.54", "",
         kDiamonds, 2, 2, nullptr, "S2", kSpades},
        {"at trick 4 the suit waits", "1t", "QJT9...32", "54.AKQ.AKQ.54", "", kDiamonds, 3, 3, nullptr, "none", -1},
    };
    RunRows(rows, std::size(rows));
}

// After the finesse rules, partner's honour doubleton in the side's long
// suit is led from the top and planned before the margin rules.
TEST(NTInit2FinesseRules, HonourDoubletonInTheLongSuitEndsTheBranch)
{
    const Pos rows[] = {
        {"the leader's K-Q alone in the long suit over partner's ace: the king, planned", "3t", "KQ.2.32.A2",
         "A5432.43.4.54", "", kDiamonds, 6, 6, SpadesMarkedLong, "SK", kSpades},
        {"the suit not marked long for the side: left to the all-ours rules, which unblock the queen", "3t",
         "KQ.2.32.A2", "A5432.43.4.54", "", kDiamonds, 6, 6, nullptr, "SQ", -1},
    };
    RunRows(rows, std::size(rows));
}

namespace {

void SpadesLongWithTricksToSpare()
{
    SpadesMarkedLong();
    TrickMargin = 1;
}

void SpadesLongNoMargin() { SpadesMarkedLong(); }

} // namespace

// With tricks to spare, the jack out and partner's K-Q-T-9 fifth over the
// leader's short ace: low toward partner, and a safety plan from partner's
// hand (high first, then low) whether or not a card is chosen.
TEST(NTInit2FinesseRules, SafetyPlanTowardPartner)
{
    const Pos rows[] = {
        {"tricks to spare: low toward partner, the safety plan recorded", "3t", "A3.2.32.32", "KQT95.4.A4.54", "",
         kDiamonds, 6, 6, SpadesLongWithTricksToSpare, "S3", kSpades},
        {"no tricks to spare: no safety plan", "3t", "A3.2.32.32", "KQT95.4.A4.54", "", kDiamonds, 6, 6,
         SpadesLongNoMargin, "none", -1},
    };
    SCOPED_TRACE(rows[0].Name);
    EXPECT_EQ(Lead(rows[0]), rows[0].Want);
    EXPECT_EQ(SafePlayPlan.Suit, kSpades);
    EXPECT_EQ(SafePlayPlan.Seat, kNorth);
    EXPECT_EQ(SafePlayPlan.CardA, 'H');
    EXPECT_EQ(SafePlayPlan.CardB, 'L');
    EXPECT_EQ(SafePlayPlan.Rounds, 1);
    EXPECT_EQ(FinesseSuit, kSpades);
    // A later rule may still lead from the position: not the low card
    // toward partner, and no safety plan.
    EXPECT_NE(Lead(rows[1]), "S3");
    EXPECT_EQ(SafePlayPlan.Suit, 0);
}

// The spade ace gone and the queen out in the side's long suit: low from
// the leader's J-x-x toward partner's king, the finesse marked and planned.
TEST(NTInit2FinesseRules, FinesseForTheQueen)
{
    const Pos rows[] = {
        {"partner's king over the queen out: low, finesse planned", "3t", "J32.2.32.A2", "K54.A3.A4.54", "A...",
         kDiamonds, 5, 5, SpadesMarkedLong, "S2", kSpades},
        {"the ace still out", "3t", "J32.2.32.A2", "K54.A3.A4.54", "", kDiamonds, 5, 5, SpadesMarkedLong, "none", -1},
    };
    RunRows(rows, 1);
    EXPECT_EQ(FinesseSuit, kSpades);
    EXPECT_TRUE(PlanLeadF);
    EXPECT_EQ(Lead(rows[1]), rows[1].Want);
}

namespace {

void SpadesAndHeartsMarkedLong()
{
    LongSuitMarksNS.Suits[kSpades].Marked = true;
    LongSuitMarksNS.Suits[kHearts].Marked = true;
}

} // namespace

// Partner's single winner in the side's other long suit sends the main
// block to partner's single-winner branch, which leads low to that winner
// and ends the block.
TEST(NTInit2FinesseRules, PartnersSingleWinnerTakesTheOtherBranch)
{
    const Pos p{"", "3t", "KQ.KT32.32.A2", "A5432.A.4.54", "", kDiamonds, 6, 6, SpadesAndHeartsMarkedLong, "", -1};
    EXPECT_EQ(Lead(p), "H2");
}
