// Where the seat to act sits against declarer.
#pragma once

namespace kestrix {

// The seat to act (BidLetter) sits on declarer's right.
bool SeatIsDeclRho();

} // namespace kestrix
