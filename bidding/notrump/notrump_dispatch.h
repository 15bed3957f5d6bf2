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

// The notrump partnership's call in round 1: the responders to partner's
// notrump by its level, else the seat's own rules over interference.
void NTRound1Decider();
// The answer to partner's 5NT: 6NT or 7NT by the queens and better held.
void NT5ResponderRules();
// The call at round 3 of a notrump auction.
void NTRound3Decider();

} // namespace kestrix
