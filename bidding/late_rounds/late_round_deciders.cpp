#include "bidding/late_rounds/entries.h"

#include "bidding/two_bids/entries.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/sides.h"

namespace kestrix {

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

// The late-round rules come later: until then each of these records nothing
// and the auction loop passes for the seat, except the late calls of a
// strong-two auction.
void Round4Decider() {}
// The help-suit try answer comes with the round-four rules: no strain yet.
WideChar HelpSuitTryAnswer() { return 'b'; }

void LateAuctionCall(bool& flag)
{
    flag = false;
    PassChosenF = false;
    CallFlags[0] = false;
    if (!StrongTwoAuction()) return;
    const i32 callsAtStart = RecordedCallCount();
    LoadBidderValues();
    flag = true;
    LateStrongTwoCall();
    // The closing step: a pass unless this seat has just bid, the bid stored
    // as the side's sixth.
    if (RecordedCallCount() > callsAtStart) {
        if (!PassChosenF && Auction.Contract.By == BidLetter) StoreSideSixthBid();
        return;
    }
    PassBid();
    CountPass();
}

void Round7Decider() {}
void Round8Decider() {}
void Round9Decider() {}
void Round10PlusDecider() {}

} // namespace kestrix
