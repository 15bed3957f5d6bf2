// Tests of the side's first bid that the call maker and the later rounds read.
#pragma once

#include "core/state.h"

namespace kestrix {

// The side's first recorded bid is 2C, or 2D with Benjamin twos on the
// side's card, and the side has not overcalled. Reads only.
bool SideFirstBidStrongTwo();

// The playing tricks partner's pre-empt promises, read from the side's first
// bid when partner made it as a bid at the three level or higher: four of a
// major or five of a minor 9 vulnerable (8 not), three of anything 7 (6), four
// of a minor 6 (7), anything else 0. Notrump counts as a major.
i32 PreemptTricks();

} // namespace kestrix
