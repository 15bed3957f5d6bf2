// Whether the seat to act sits just before declarer.
#pragma once

namespace kestrix {

// The seat to act (BidLetter) is declarer's right-hand opponent.
bool SeatIsDeclRho();

} // namespace kestrix
