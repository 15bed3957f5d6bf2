// Take-out double and strong-two flags of the two sides, as the user's
// double reads them.
#pragma once

namespace kestrix {

// The side's (or the opponents') take-out double byte, for the side of
// BidSeat.
bool SideMadeTakeoutDbl();
// The opponents opened a strong two.
bool OppOpenedStrongTwo();

} // namespace kestrix
