// The two round dispatchers: each picks, from its partnership's round
// counter, the decider that makes the call of the seat to act.
#pragma once

namespace kestrix {

// North's turn (and South's hint) go through the North-South dispatcher;
// East's and West's through the East-West one. The caller has made the
// acting seat the seat to act. The dispatchers make no call themselves.
void RoundDispatchNS();
void RoundDispatchEW();

// Rounds 1 to 3 of a partnership: the notrump deciders after the side's
// notrump opening, otherwise the suit-auction deciders.
void Round1DispatchNS();
void Round1DispatchEW();
void Round2DispatchNS();
void Round2DispatchEW();
void Round3DispatchNS();
void Round3DispatchEW();

} // namespace kestrix
