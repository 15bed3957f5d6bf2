// Two holding reads of the rebid rules: kings enough for a slam in the
// agreed strain, and a three-card guard of the opponents' last suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// Two kings or more; one king with a minor or nothing agreed; no king at
// all only with clubs agreed.
bool EnoughKingsForAgreed();
// Exactly three cards of the opponents' last suit, headed by the ace or
// the king with the jack second.
bool HasAJxOrKJxInOppSuit();

} // namespace kestrix
