// The main block of the declaring side's first notrump lead cascade, run
// through the cascade up to the block's end: South declares and is on lead after the
// tricks given, North the dummy; the opponents' cards are those neither
// held nor played. Each row names the rule that decides it and sets the
// memos that rule reads; the side's tricks won let its sure winners make
// the contract, so that the block is reached.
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

void DummyTopGone() { DummyTopCdPlayed = true; }
void HeartPlanEastOut()
{
    LeadPlan.DeclSuit = kHearts;
    ShowedOutOf(kEast, kHearts) = true;
}
void HeartPlanEastIn() { LeadPlan.DeclSuit = kHearts; }

} // namespace

TEST(NTInit2MainBlock, PartnersHonours)
{
    const Pos rows[] = {
        {"A-Q alone over partner's K-T-9-8 fifth, an entry outside: the ace, partner's plan", "3t", "2.AQ.32.32",
         "3.KT982.A4.54", "", kDiamonds, 5, 5, nullptr, "HA", kHearts},
        {"partner's fourth card the seven: no plan for partner (a later rule still cashes the ace)", "3t",
         "2.AQ.32.32", "3.KT972.A4.54", "", kDiamonds, 5, 5, nullptr, "HA", 0},
        {"dummy's top card gone: the main block is passed over", "3t", "2.AQ.32.32", "3.KT982.A4.54", "", kDiamonds, 5,
         5, DummyTopGone, "none", -1},
    };
    RunRows(rows, std::size(rows));
}

// South's diamond ace and North's one master make the two tricks still
// needed together, while neither hand's own masters make them.
TEST(NTInit2MainBlock, KingQueenJack)
{
    const Pos rows[] = {
        {"K-Q-J over partner's small cards: the king, planned", "3t", "KQJ2.2.32.A2", "43.43.A4.54", "", kDiamonds, 7,
         7, nullptr, "SK", kSpades},
        {"K-Q-J-2 over partner's A-x-x: low to the ace, planned", "3t", "KQJ2.2.32.A2", "A43.43.4.54", "", kDiamonds,
         7, 7, nullptr, "S2", kSpades},
        {"K-Q-J over partner's bare ace, another suit to cash: low to the ace", "3t", "KQJ.2.32.A2", "A.43.4.54", "",
         kDiamonds, 7, 7, nullptr, "SJ", kSpades},
    };
    RunRows(rows, std::size(rows));
}

// Partner's A-Q over the king out in the planned suit, the right-hand
// opponent out of it: low toward the tenace, the finesse marked.
TEST(NTInit2MainBlock, TowardPartnersTenace)
{
    const Pos rows[] = {
        {"the right-hand opponent out: low toward A-Q", "3t", "2.54.32.A2", "3.AQ32.4.54", "", kClubs, 7, 7,
         HeartPlanEastOut, "H4", -1},
        {"the right-hand opponent still in: no finesse (a later rule cashes the diamond ace)", "3t", "2.54.32.A2",
         "3.AQ32.4.54", "", kClubs, 7, 7, HeartPlanEastIn, "!H4", -1},
    };
    RunRows(rows, std::size(rows));
    Lead(rows[0]);
    EXPECT_EQ(FinesseSuit, kHearts);
}
