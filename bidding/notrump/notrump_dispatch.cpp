#include "bidding/notrump/notrump_dispatch.h"

#include "bidding/opener_rebid/third_call.h"
#include "bidding/later_rounds/later_round_deciders.h"
#include "bidding/responses/second_call.h"
#include "core/state.h"

namespace kestrix {

namespace {

void Round1(bool ntAuction)
{
    if (ntAuction) NTRound1Decider();
    else SecondCallDecider();
}

void Round2(bool ntAuction)
{
    // The notrump opener's rebid rules come later: until then the seat
    // records nothing here and the auction loop passes for it.
    if (!ntAuction) ThirdCallDecider();
}

void Round3(bool ntAuction)
{
    if (ntAuction) NTRound3Decider();
    else FourthCallDecider();
}

} // namespace

void Round1DispatchNS() { Round1(DealState.NTAuctionNS); }
void Round1DispatchEW() { Round1(DealState.NTAuctionEW); }
void Round2DispatchNS() { Round2(DealState.NTAuctionNS); }
void Round2DispatchEW() { Round2(DealState.NTAuctionEW); }
void Round3DispatchNS() { Round3(DealState.NTAuctionNS); }
void Round3DispatchEW() { Round3(DealState.NTAuctionEW); }

// The rules of the notrump responder come later.
void NTRound1Decider() {}

// The rules of the third round of a notrump auction come later.
void NTRound3Decider() {}

} // namespace kestrix
