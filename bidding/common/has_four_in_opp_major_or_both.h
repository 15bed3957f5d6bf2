// Four cards in both majors, or in the major the opponents opened.
#pragma once

#include "core/state.h"

namespace kestrix {

// True with four or more spades and four or more hearts, or four or more
// cards in the major of the opponents' first bid.
bool HasFourInOppMajorOrBoth();

} // namespace kestrix
