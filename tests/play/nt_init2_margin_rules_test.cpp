// The honour-suit branch's rules by trick margin, contract level and hand
// pattern in the declaring side's first notrump lead cascade, the group
// called with its loaded frame. Each row is decided by the rule it names.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "tests/support/nt_init2_group_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Lead(const Init2Row& r)
{
    SCOPED_TRACE(r.Name);
    TNTInit2Frame f;
    bool done = false;
    EXPECT_EQ(RunInit2Group(NTInit2MarginRules, r, f, done), r.Want);
    // A rule that chooses a card ends the main block.
    if (done) {
        EXPECT_TRUE(f.MainEnded);
    }
}

void ClubsLongFit() { LongFitSuit = kClubs; }
void DummysSpadePlan() { SetDeclarerLeadPlan(kNorth, kSpades, false); }
void ClubsLongFitHeartPlan()
{
    ClubsLongFit();
    PlanSuits[0] = kHearts;
}

} // namespace

TEST(NTInit2MarginRules, SlamAndPartScoreLeads)
{
    const Init2Row rows[] = {
        // Six notrump with tricks to spare at trick 2: A-x-x-x over partner's
        // K-x-x, the queen out, nobody out of hearts.
        {"small slam, a three-three fit of ace and king: low, the plan to lead", "6t", "A2.A432.A2.AK32",
         "K3.K65.K43.Q654", "", kSpades, 1, false, 1, nullptr, "H2"},
        {"no trick to spare", "6t", "A2.A432.A2.AK32", "K3.K65.K43.Q654", "", kSpades, 1, false, 0, nullptr, "none"},
        {"the side holds the queen too", "6t", "A2.A432.A2.AK32", "K3.KQ5.K43.Q654", "", kSpades, 1, false, 1,
         nullptr, "none"},
        // Two notrump at trick 2: Q-10-x under partner's jack doubleton.
        {"part score, middle honours in both hands: low", "2t", "QT2.432.A32.K32", "J3.765.K54.A654", "", kHearts, 1,
         false, 1, nullptr, "S2"},
        {"at three notrump the rule keeps out", "3t", "QT2.432.A32.K32", "J3.765.K54.A654", "", kHearts, 1, false, 1,
         nullptr, "none"},
    };
    for (const Init2Row& r : rows) Lead(r);
}

TEST(NTInit2MarginRules, PartnersTwoSuitsAndTheLongFit)
{
    const Init2Row rows[] = {
        // Partner down to the spade ace and three hearts; CurSeat's K-3 of
        // spades and A-K of hearts.
        {"low to partner's bare ace beside the master pair", "3t", "K3.AK2..", "A.543..", "", kClubs, 9, false, 0,
         nullptr, "S3"},
        {"partner's singleton is the queen", "3t", "K3.AK2..", "Q.543..", "", kClubs, 9, false, 0, nullptr, "none"},
        {"CurSeat's hearts not the master pair", "3t", "K3.AJ2..", "A.543..", "", kClubs, 9, false, 0, nullptr,
         "none"},
        // Clubs, J-x-x-x over T-x-x, the master out, are the long fit.
        {"early, the long fit without its master and no plan: low", "3t", "A2.A2.J432.A32", "K3.K3.T65.K654", "",
         kSpades, 2, false, 0, ClubsLongFit, "C2"},
        {"a plan suit already set", "3t", "A2.A2.J432.A32", "K3.K3.T65.K654", "", kSpades, 2, false, 0,
         ClubsLongFitHeartPlan, "none"},
        {"the fit is not the long fit noted", "3t", "A2.A2.J432.A32", "K3.K3.T65.K654", "", kSpades, 2, false, 0,
         nullptr, "none"},
    };
    for (const Init2Row& r : rows) Lead(r);
}

TEST(NTInit2MarginRules, SlamPlanSuitFromDummy)
{
    const Init2Row rows[] = {
        // Dummy on lead at six notrump with six hearts, its own plan naming
        // spades, where partner holds seven.
        {"dummy's plan suit beside its six-card suit: the top card", "6t", "AKQJ432.2.2.2", "5.AKQ432.32.32", "",
         kClubs, 2, true, 1, DummysSpadePlan, "S5"},
        {"no trick to spare", "6t", "AKQJ432.2.2.2", "5.AKQ432.32.32", "", kClubs, 2, true, 0, DummysSpadePlan,
         "none"},
    };
    for (const Init2Row& r : rows) Lead(r);

    // Dummy void in the plan suit: no card is named from an empty slot, and
    // the rule still ends the main block for the closing rules.
    const Init2Row voidRow = {"dummy void in its plan suit", "6t", "AKQJ432.2.2.2", ".AKQ432.32.432", "", kClubs, 2,
                              true, 1, DummysSpadePlan, "none"};
    TNTInit2Frame f;
    bool done = false;
    EXPECT_EQ(RunInit2Group(NTInit2MarginRules, voidRow, f, done), "none");
    EXPECT_FALSE(done);
    EXPECT_TRUE(f.MainEnded);
}
