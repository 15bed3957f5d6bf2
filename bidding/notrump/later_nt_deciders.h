// Deciders of the notrump auctions that the round dispatch and the
// responder's rules hand a situation to and whose rules come with later
// work. Each makes no call yet: the auction loop's guard passes for the
// seat, and a responder's cascade that called one goes on with its rules.
#pragma once

#include "core/state.h"

namespace kestrix {

// Responder over partner's 2NT, 3NT and 4NT.
void NT2ResponderRules();
void NT3ResponderRules();
void NTResponderRules2();
// Responder's rebid in a notrump auction by the level of partner's opening.
void NTFourthCallRules();
// Responder after a Brozel or DONT double of partner's 1NT.
void NTResponderOverConvDouble(bool& callMade, bool& decided, bool& passAsked, WideChar& strain);
// The notrump partnership's call in round 2 by the notrump and defence keys,
// and opener's rebid by range with responder's continuations.
void NTOpenerRebid();

} // namespace kestrix
