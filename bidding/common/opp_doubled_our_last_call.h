// Whether the opponents' last call is a take-out double of the side's last
// call.
#pragma once

namespace kestrix {

// True when the opponents' last call is a double of the side's last call
// (same level and strain) and no opponent has doubled for penalty.
bool OppDoubledOurLastCall();

} // namespace kestrix
