// The opening lead against notrump when partner has bid, on fixed hands:
// East leads against three notrump by North, partner West.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/state.h"
#include "play/opening_lead/opening_lead.h"
#include "tests/support/opening_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(OpeningLeadVsNotrump, PartnersSuitAndTheLeadsBeforeIt)
{
    struct Case {
        const char* Name;
        const char* East;
        std::string Side;  // East-West's first bid
        const char* Want;
    } cases[] = {
        {"partner's suit: the top of K-Q-J", "432.KQJ.5432.432", "1H W", "HK"},
        {"the ace from A-K-x-x-x before partner's suit", "AK432.Q32.432.32", "1H W", "SA"},
        {"partner's minor: a side A-K instead", "AK2.5432.432.432", "1C W", "SA"},
        {"partner's suit four small: the second card", "432.8642.K32.432", "1H W", "H6"},
        {"partner silent: left to the general rules", "432.8642.K32.432", "", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads("3t", c.East, {"1T N", "3T S"}, {}, c.Side);
        bool done = false;
        OpeningLdVsNT(done);
        EXPECT_FALSE(SuitContract);
        EXPECT_EQ(done ? CardOf(CurSuit, CurCardIdx) : "none", c.Want);
    }
}
