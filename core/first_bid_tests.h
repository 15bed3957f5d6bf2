// Tests of the side's first bid that the call maker and the later rounds read.
#pragma once

namespace kestrix {

// The side's first recorded bid is 2C, or 2D with Benjamin twos on the
// side's card, and the side has not overcalled. Reads only.
bool SideFirstBidStrongTwo();

} // namespace kestrix
