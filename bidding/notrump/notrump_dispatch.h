// Rounds 1 to 3 of a partnership: after the side's notrump opening the
// notrump deciders take the call, otherwise the suit-auction deciders.
#pragma once

namespace kestrix {

void Round1DispatchNS();
void Round1DispatchEW();
void Round2DispatchNS();
void Round2DispatchEW();
void Round3DispatchNS();
void Round3DispatchEW();

// The notrump responder's first call (round 1 after the side's notrump opening).
void NTRound1Decider();
// The call at round 3 of a notrump auction.
void NTRound3Decider();

} // namespace kestrix
