#include "bidding/late_rounds/late_auction_frame.h"
#include "bidding/two_bids/entries.h"
#include "core/conventions.h"
#include "core/first_bid_tests.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

bool StrongTwoAuction()
{
    TCallRec last;
    SideLastCall(last);
    const WideChar stage = SideSlamStage();
    const bool stageBlank = stage == ' ' || stage == 0;
    return SideOpenedWeakTwo() && IsConvOn("TwoWeakBidF") && SideFirstBidStrongTwo() &&
           (stageBlank || last.Strain == 'b');
}

} // namespace

// Stand-in until these rules are built: only the late calls of a strong-two
// auction, handed to their own decider.
void LateCallRules(LateAuctionFrame& f)
{
    if (f.Decided || !StrongTwoAuction()) return;
    f.Decided = true;
    LateStrongTwoCall();
}

} // namespace kestrix::late_rounds
