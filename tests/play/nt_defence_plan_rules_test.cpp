// The defenders' notrump leads on their own plan and partner's opening
// suit, through the lead dispatcher on fixed positions at a later trick:
// three notrump by South, North the dummy, East on lead.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

constexpr const char* kSouthHand = "K8.J3.QJ.AQJ";
constexpr const char* kWestHand = "T76.654.K7.T9";

std::string LeadOf(i32 seat)
{
    bool closing = true;
    const bool decided = ChooseLeadCd(&closing);
    return ChosenLeadOf(seat, decided);
}

} // namespace

// East planned a suit at an earlier trick; trick 5, East won trick 4 in
// diamonds with the king.
TEST(NTDefencePlan, OwnPlannedSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* East;
        bool Marked;         // the plan's mark
        const char* Want;
        i32 WantPlanSuit;    // the plan suit after the lead
    } cases[] = {
        {"unmarked: the top of the plan suit", "Q9.A72.K32.3", "5.KQT9.6.543", false, "HK", kHearts},
        {"unmarked: its last card ends the plan", "Q9.A72.K32.3", "54.K.T86.543", false, "HK", 0},
        {"marked: a low card of the plan suit", "Q9.A72.K32.3", "5.KQT9.6.543", true, "H9", kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetNTDefence({{c.North, c.East, kSouthHand, kWestHand}, "AJ42.Q.A8.K872", {{3, "D2"}, {4, "D7"}, {1, "D8"}, {2, "DK"}}, 2, 5},
                     {4, "S4"});
        LeadPlan.DefSeat = 2;
        LeadPlan.DefSuit = kHearts;
        LeadPlan.DefMark = c.Marked;
        EXPECT_EQ(LeadOf(2), c.Want);
        EXPECT_EQ(LeadPlan.DefSuit, c.WantPlanSuit);
    }
}

// Partner's opening spade lead, dummy now out of spades; trick 5, East won
// trick 4.
TEST(NTDefencePlan, PartnersOpeningSuit)
{
    struct Case {
        const char* Name;
        const char* East;
        const char* Played;
        Trick Last;
        const char* Want;
        i32 WantPlanSuit;  // PlanSuits[1] after the lead
    } cases[] = {
        // Partner led low twice, the second time a club: the top of clubs,
        // neither East nor dummy holding an honour there.
        {"partner's two low leads: the top of the low suit", "5.KQ9.T8.543", "AK54.J.J432.A",
         {{4, "C4"}, {1, "C2"}, {2, "CJ"}, {3, "C3"}}, "CT", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetNTDefence({{".A72.965.Q32", c.East, kSouthHand, kWestHand}, c.Played, c.Last, 2, 5}, {4, "S4"});
        EXPECT_EQ(LeadOf(2), c.Want);
        EXPECT_EQ(PlanSuits[1], c.WantPlanSuit);
    }
}
