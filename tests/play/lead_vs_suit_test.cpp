// The opening lead against a suit contract when partner has bid, on fixed
// hands and auctions: East leads, partner West; North declares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/state.h"
#include "play/opening_lead/opening_lead.h"
#include "play/predicates/predicates.h"
#include "tests/support/opening_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(OpeningLeadVsSuit, LeadsWhenPartnerHasBid)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* East;
        std::vector<std::string> Opp;
        std::vector<i32> Bid;     // the auction suits
        std::string Side;         // East-West's first bid
        bool PartnerDoubled;      // West doubled for penalties
        const char* Want;
    } cases[] = {
        {"partner's suit: the top of touching honours", "4s", "432.KQ2.5432.432", {"1S N", "4S S"}, {kSpades},
         "1H W", false, "HK"},
        {"partner's suit K-x: the king", "4s", "432.K2.QJ32.5432", {"1S N", "4S S"}, {kSpades}, "1H W", false, "HK"},
        {"void in partner's suit: the top of K-Q-J", "4s", "432..KQJ32.65432", {"1S N", "4S S"}, {kSpades}, "1H W",
         false, "CK"},
        {"Q-J-10 and K-Q-x: the king outranks the queen", "4d", "QJT2.KQ2..975432", {"1D N", "3D S"}, {kDiamonds},
         "1C W", false, "HK"},
        {"partner's penalty double: the lower of two trumps", "4s", "52.432.KQ32.5432", {"1S N", "4S S"}, {kSpades},
         "1H W", true, "S2"},
        {"partner's penalty double: the fourth of five trumps", "4s", "98652.432.KQ3.32", {"1S N", "4S S"}, {kSpades},
         "1H W", true, "S5"},
        {"a side singleton with the trump ace replaces the lead", "4s", "A32.Q432.KQJ32.2", {"1S N", "4S S"},
         {kSpades}, "1H W", false, "D2"},
        {"the long suit after a high auction", "4s", "2.A3.J98742.5432", {"3S N", "4S S"}, {kSpades}, "4H W", false,
         "CJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads(c.Contract, c.East, c.Opp, c.Bid, c.Side);
        if (c.PartnerDoubled) PenaltyDoubledBy(kWest) = true;
        bool done = false;
        OpeningLdVsSuit(done);
        EXPECT_EQ(done ? CardOf(CurSuit, CurCardIdx) : "none", c.Want);
        EXPECT_TRUE(SuitContract);
        if (c.PartnerDoubled) {
            EXPECT_EQ(PlanSuits[1], kSpades) << "the defenders plan to lead trumps again";
            EXPECT_EQ(LeadPlan.DefSuit, kSpades);
        }
    }
}
