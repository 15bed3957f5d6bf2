#include "bidding/responses/second_call.h"

#include "bidding/two_bids/two_bids.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/sides.h"

namespace kestrix {

namespace {

bool WeakTwoToAnswer()
{
    TCallRec first, last;
    SideFirstBid(first);
    SideLastCall(last);
    return SideOpenedWeakTwo() && IsConvOn("TwoWeakBidF") && last.Strain != 'c' && last.Strain != 'b' &&
           !(IsConvOn("BenjF") && first.Strain == 'd');
}

bool StrongTwoToAnswer() { return SideOpenedWeakTwo() && IsConvOn("TwoWeakBidF") && SideFirstBidStrongTwo(); }

} // namespace

// The answers to the side's two-level openings; the other responses come
// later, and until then the seat records nothing and the auction loop passes
// for it.
void SecondCallDecider()
{
    PassChosenF = false;
    CallFlags[0] = false;
    const i32 callsAtStart = RecordedCallCount();
    LoadBidderValues();
    bool decided = false;
    WideChar strain = 'b';
    if (WeakTwoToAnswer()) AnswerWeakTwo(decided, strain);
    if (!decided && !PassChosenF && StrongTwoToAnswer()) AnswerStrongTwo(decided, strain);
    if (RecordedCallCount() == callsAtStart) {
        if (PassChosenF) {
            PassBid();
            CountPass();
        } else if (decided) {
            MakeBid(strain);
        }
    }
    // A bid of this seat's is booked as the side's second.
    if (RecordedCallCount() > callsAtStart && Auction.Contract.By == BidLetter) StoreSideSecondBid(Auction.Contract);
}

} // namespace kestrix
