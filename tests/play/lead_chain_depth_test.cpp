// The bound on the declaring side's lead chains calling one another within
// one lead: entries past the bound are refused and the chain entered through
// it decides nothing.
#include <gtest/gtest.h>

#include "play/draw_trumps/entries.h"
#include "play/predicates/lead_chain_depth.h"

using namespace kestrix;

namespace {

// Enters `n` more nested scopes, then calls `atBottom`.
template <typename F>
void Nest(i32 n, F atBottom)
{
    if (n == 0) {
        atBottom();
        return;
    }
    LeadChainDepthScope scope;
    ASSERT_TRUE(scope.Entered());
    Nest(n - 1, atBottom);
}

TEST(LeadChainDepth, EntriesPastTheBoundAreRefusedAndCounted)
{
    ResetLeadChainDepth();
    const long stops = LeadChainDepthStops;
    Nest(kLeadChainDepthLimit, [&] {
        EXPECT_EQ(LeadChainDepth, kLeadChainDepthLimit);
        {
            LeadChainDepthScope refused;
            EXPECT_FALSE(refused.Entered());
            EXPECT_EQ(LeadChainDepth, kLeadChainDepthLimit);
        }
        EXPECT_EQ(LeadChainDepthStops, stops + 1);
    });
    // Every entry is left again on the way out.
    EXPECT_EQ(LeadChainDepth, 0);
    LeadChainDepthScope fresh;
    EXPECT_TRUE(fresh.Entered());
}

TEST(LeadChainDepth, TrumpDrawingChainAtTheBoundDecidesNothing)
{
    ResetLeadChainDepth();
    const long stops = LeadChainDepthStops;
    // Below the bound the chain is entered and left again.
    bool decided = false;
    DrawTrumpRules(decided);
    EXPECT_EQ(LeadChainDepthStops, stops);
    EXPECT_EQ(LeadChainDepth, 0);

    // At the bound, from a fresh flag: the first call may have decided on
    // whatever position the earlier tests left.
    LeadChainDepth = kLeadChainDepthLimit;
    decided = false;
    DrawTrumpRules(decided);
    EXPECT_FALSE(decided);
    EXPECT_EQ(LeadChainDepthStops, stops + 1);
    EXPECT_EQ(LeadChainDepth, kLeadChainDepthLimit);
    ResetLeadChainDepth();
    EXPECT_EQ(LeadChainDepth, 0);
}

} // namespace
