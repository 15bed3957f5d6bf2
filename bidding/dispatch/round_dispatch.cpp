#include "bidding/dispatch/round_dispatch.h"

#include <cstdint>

#include "bidding/first_call/entries.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/notrump/entries.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/responses/entries.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/state.h"

namespace kestrix {

namespace {

// Rounds 1 to 3: after the side's notrump opening the notrump deciders take
// the call, otherwise the suit-auction deciders.
void Round1(bool ntAuction)
{
    if (ntAuction) NTRound1Decider();
    else SecondCallDecider();
}

// The hand is loaded for both branches before the choice.
void Round2(bool ntAuction, bool northSouth)
{
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    if (!ntAuction) {
        ThirdCallDecider();
        return;
    }
    NTRound2Decider(northSouth);
}

void Round3(bool ntAuction)
{
    if (ntAuction) NTRound3Decider();
    else FourthCallDecider();
}

// Rounds 4 and later are the same for both partnerships. The range test is
// unsigned, so a negative counter falls to the last decider as well.
void DispatchLateRound(i32 round)
{
    switch (static_cast<std::uint32_t>(round) <= 9u ? round : 10) {
    case 4: Round4Decider(); break;
    case 5: {
        bool scratch;
        LateAuctionCall(scratch);
        break;
    }
    case 6: Round6Decider(); break;
    case 7: Round7Decider(); break;
    case 8: Round8Decider(); break;
    case 9: Round9Decider(); break;
    default: Round10PlusDecider(); break;
    }
}

} // namespace

void Round1DispatchNS() { Round1(DealState.NTAuctionNS); }
void Round1DispatchEW() { Round1(DealState.NTAuctionEW); }
void Round2DispatchNS() { Round2(DealState.NTAuctionNS, true); }
void Round2DispatchEW() { Round2(DealState.NTAuctionEW, false); }
void Round3DispatchNS() { Round3(DealState.NTAuctionNS); }
void Round3DispatchEW() { Round3(DealState.NTAuctionEW); }

void RoundDispatchNS()
{
    const i32 round = DealState.RoundNS;
    switch (static_cast<std::uint32_t>(round) <= 9u ? round : 10) {
    case 0: {
        i32 stopCount;
        FirstCallDecider(stopCount);
        break;
    }
    case 1: Round1DispatchNS(); break;
    case 2: Round2DispatchNS(); break;
    case 3: Round3DispatchNS(); break;
    default: DispatchLateRound(round); break;
    }
}

void RoundDispatchEW()
{
    const i32 round = DealState.RoundEW;
    switch (static_cast<std::uint32_t>(round) <= 9u ? round : 10) {
    case 0: {
        i32 stopCount;
        FirstCallDecider(stopCount);
        break;
    }
    case 1: Round1DispatchEW(); break;
    case 2: Round2DispatchEW(); break;
    case 3: Round3DispatchEW(); break;
    default: DispatchLateRound(round); break;
    }
}

} // namespace kestrix
