// A four-card suit the side has not named in its first four bids.
#pragma once

#include "core/state.h"

namespace kestrix::late_rounds {

// The last suit, in the order spades, hearts, clubs, diamonds, in which the
// hand holds four or more cards and whose letter none of the side's first
// four bids names (so diamonds before clubs before hearts before spades);
// ' ' when there is none. The suit cursor is left as it was.
WideChar UnbidFourCardSuit();

} // namespace kestrix::late_rounds
