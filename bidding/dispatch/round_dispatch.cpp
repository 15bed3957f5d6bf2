#include "bidding/dispatch/round_dispatch.h"

#include <cstdint>

#include "bidding/dispatch/first_call.h"
#include "bidding/late_rounds/late_round_deciders.h"
#include "bidding/later_rounds/later_round_deciders.h"
#include "bidding/notrump/notrump_dispatch.h"
#include "core/state.h"

namespace kestrix {

namespace {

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
