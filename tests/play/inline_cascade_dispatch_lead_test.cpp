#include <gtest/gtest.h>

#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

// Through the lead dispatcher, the declaring side's earlier chains leave
// these leads open and the inline cascade decides them, not the closing
// steps: the low card toward partner's bare king (the cashing rules after
// the middle lead rules), the leader's own seven-card suit from the bottom
// at a slam (the trump-plan block), and the Q-J after the ace for partner's
// ruff once trumps are drawn (the own-plan block).
TEST(InlineLeadCascade, LeadsTheDispatcherLeavesToTheCascade)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        i32 LedSuit;  // led by North with its ace last trick (counted gone when hearts)
        const char* Want;
    } cases[] = {
        {"toward partner's K-x", "4s", "Q32.T32.432.432", "J54.K5.765.765", 0, kDiamonds, "H2"},
        {"the leader's seven hearts at a slam", "6s", "AKQ.KJ65432.2.2", "JT9854.7.54.54", 0, kDiamonds, "H2"},
        // Partner holds the king of trumps, not the ace: under the ace the
        // later leads' two-card rules lead the heart low.
        {"Q-J after the ace, trumps drawn", "4s", "2.QJ32.32.32", "K..5432.5432", 11, kHearts, "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce(c.Contract, 1, c.North, c.South, "...", c.TrumpsGone, c.LedSuit, c.LedSuit == kHearts);
        NineFitTopTrumpsF = false;  // a new deal's
        bool closingChose = true;
        ASSERT_TRUE(ChooseLeadCd(&closingChose));
        EXPECT_FALSE(closingChose);
        EXPECT_EQ(NorthChoice(true), c.Want);
    }
}
