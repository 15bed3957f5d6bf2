// The suit in which the seat to bid answers partner's take-out double.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// An unbid four-card major first, then a minor, never a suit the
// opponents have bid. Found is set when a suit is chosen and the result is
// its strain letter; otherwise Found is false and the result ' '. Only the
// strain is chosen: the caller sets the level and makes the call.
WideChar TkOutAnswerSuit(bool& found);

} // namespace kestrix
