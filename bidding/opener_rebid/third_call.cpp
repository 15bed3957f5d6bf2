#include "bidding/opener_rebid/third_call.h"

#include "bidding/two_bids/two_bids.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/sides.h"

namespace kestrix {

namespace {

bool TwoBidSystem() { return SideOpenedWeakTwo() && IsConvOn("TwoWeakBidF"); }

bool WeakTwoOpened()
{
    TCallRec first;
    SideFirstBid(first);
    return TwoBidSystem() && first.Strain != 'c' && !(first.Strain == 'd' && IsConvOn("BenjF"));
}

} // namespace

// The rebids after the side's two-level openings; the other rebid rules
// come later, and until then the seat records nothing and the auction loop
// passes for it.
void ThirdCallDecider()
{
    PassChosenF = false;
    CallFlags[0] = false;
    const i32 callsAtStart = RecordedCallCount();
    LoadBidderValues();
    bool decided = false;
    WideChar strain = 'b';
    if (WeakTwoOpened()) {
        RebidAfterWeakTwo(decided, strain);
        if (!decided && !PassChosenF && Auction.Contract.By == 'D') {
            PassChosenF = true;
            decided = true;
        }
    } else if (TwoBidSystem() && SideFirstBidStrongTwo()) {
        RebidAfterStrongTwo(decided, strain);
        if (PassChosenF) decided = true;
    }
    if (!decided || RecordedCallCount() > callsAtStart) return;
    if (PassChosenF) {
        PassBid();
        CountPass();
        return;
    }
    MakeBid(strain);
    if (Auction.Contract.By == BidLetter) StoreSideThirdBid();
}

} // namespace kestrix
