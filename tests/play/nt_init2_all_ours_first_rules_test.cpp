// The first rules of the all-ours block in the declaring side's first
// notrump lead cascade (a suit whose remaining cards are all the side's),
// the group called with its loaded frame and the suit found in ChosenSuit.
// Each row is decided by the rule it names.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/nt_init2_group_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Expect {
    Init2Row Row;
    bool MainEnded;  // the group ended the main block
    bool Ended;      // the group ended the whole cascade
};

TNTInit2Frame Check(const Expect& e)
{
    SCOPED_TRACE(e.Row.Name);
    TNTInit2Frame f;
    bool done = false;
    EXPECT_EQ(RunInit2Group(NTInit2AllOursFirstRules, e.Row, f, done), e.Row.Want);
    EXPECT_EQ(f.MainEnded, e.MainEnded);
    EXPECT_EQ(f.Ended, e.Ended);
    return f;
}

void SpadesOurs() { ChosenSuit = kSpades; }
void ClubsOursHeartPlan()
{
    ChosenSuit = kClubs;
    PlanSuits[0] = kHearts;
    PlanActiveF = true;
}

} // namespace

TEST(NTInit2AllOursFirstRules, DummysUntouchedLongSuit)
{
    const Expect rows[] = {
        {{"K-x under dummy's A-Q-x-x-x-x, jack and ten out: the low card, the lead planned", "3t", "A.K3.432.5432",
          "2.AQ8765.765.76", "", kClubs, 2, false, 0, SpadesOurs, "H3"},
         true, false},
        {{"five with dummy: the king from K-x under partner's ace", "3t", "A.K3.432.5432", "2.AQ876.765.765", "",
          kClubs, 2, false, 0, SpadesOurs, "HK"},
         true, false},
        {{"Q-x under A-K-x-x-x: the low card", "3t", "A.Q3.432.5432", "2.AK876.765.765", "", kClubs, 2, false, 0,
          SpadesOurs, "H3"},
         true, false},
    };
    for (const Expect& e : rows) Check(e);
    // The six-card case leaves the lead planned; dummy's suit is the plan.
    Check(rows[0]);
    EXPECT_TRUE(PlanLeadF);
    EXPECT_EQ(PlanSuits[0], kHearts);
}

TEST(NTInit2AllOursFirstRules, GrandSlamPlanLost)
{
    const Expect lost = {{"seven notrump, the plan suit's master gone and partner void: the cascade ends", "7t",
                          "A2.K2.2.2", "K3..A.3", "", kDiamonds, 3, false, 0, ClubsOursHeartPlan, "none"},
                         true, true};
    Check(lost);
    EXPECT_EQ(PlanSuits[0], 0);
    EXPECT_FALSE(PlanActiveF);

    // Partner still holds a heart: the plan is carried on by the later
    // rules and the cascade goes on.
    Init2Row held = lost.Row;
    held.North = "K3.3.A.3";
    TNTInit2Frame f;
    bool done = false;
    RunInit2Group(NTInit2AllOursFirstRules, held, f, done);
    EXPECT_FALSE(f.Ended);
}

TEST(NTInit2AllOursFirstRules, LoneMasterMarksTheLastTricksSuit)
{
    const Expect mark = {{"A-x beside partner's small card, one trick short: no card, hearts marked as bid", "3t",
                          "A2.432.432.5432", "3.AK5.765.8765", "", kHearts, 2, false, 0, SpadesOurs, "none"},
                         true, false};
    Check(mark);
    EXPECT_EQ(CurSuit, kHearts);
    EXPECT_EQ(BidSuitOf(kSouth, kHearts), u'S');
    EXPECT_EQ(BidSuitOf(kNorth, kHearts), u'N');

    // At six notrump the rule keeps out, and with no other rule the group
    // hands on to the later all-ours rules.
    Expect slam = mark;
    slam.Row.Call = "6t";
    slam.MainEnded = false;
    Check(slam);
    EXPECT_EQ(BidSuitOf(kSouth, kHearts), 0);
}
