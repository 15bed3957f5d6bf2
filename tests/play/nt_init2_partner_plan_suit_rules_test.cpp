// The cascade's closing rules for a plan suit the leader is out of while
// partner holds it: keeping or dropping the plan, cashing first, and
// reaching partner with the plan recorded for partner to lead.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/predicates.h"
#include "tests/support/nt_init2_closing_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Pos = NTInit2ClosingPos;

} // namespace

TEST(NTInit2PartnerPlanSuitRules, KeepOrDropAndReachPartner)
{
    AdvancedLevelKept keep;
    const Pos rows[] = {
        {"partner's last card of the plan suit is its master: the plan stays, nothing chosen", "K2..32.32",
         "Q5.A.54.54", "", kSpades, 4, kHearts, nullptr, "none", kHearts},
        {"partner's last card is not the master: the plan is dropped", "K2..32.32", "Q5.5.54.54", "", kSpades, 4,
         kHearts, nullptr, "none", 0},
        {"an entry to partner and a master to cash: its top card", "A2..32.32", ".A.5432.A54", "", kSpades, 4, kHearts,
         nullptr, "SA", kHearts},
        {"an entry to partner, nothing to cash: low in the entry suit, which becomes the plan", "K2..32.32",
         "Q5.A.54.A54", "", kSpades, 4, kHearts, nullptr, "D2", kDiamonds},
        {"no entry to partner: nothing chosen", "K2..32.32", "Q5.A4.54.54", "", kSpades, 4, kHearts, nullptr, "none",
         kHearts},
    };
    RunNTInit2ClosingRows(NTInit2PartnerPlanSuitRules, rows, std::size(rows));
}

TEST(NTInit2PartnerPlanSuitRules, EntryLeadRecordsPartnersPlan)
{
    AdvancedLevelKept keep;
    const Pos p{"", "K2..32.32", "Q5.A.54.A54", "", kSpades, 4, kHearts, nullptr, "D2", kDiamonds};
    SetNTInit2ClosingPos(p, "3t");
    TNTInit2Frame f;
    LoadNTInit2Frame(f);
    bool done = false;
    NTInit2PartnerPlanSuitRules(done, f);
    EXPECT_TRUE(done);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_FALSE(LeadPlan.DeclMark);
}
