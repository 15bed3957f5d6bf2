// The letter of the seat that redoubled, or that made a take-out double the
// bidding rules noted; read by the bidding and the play rules alike.
#pragma once

#include "core/state.h"

namespace kestrix {

extern WideChar Doubler;  // a redoubler's letter; the take-out doubler's too

} // namespace kestrix
