// An untouched fit of seven or more missing the ace and king, the queen
// and jack with the side.
#pragma once

namespace kestrix {

// The first untouched suit whose ace and king are out and whose queen and
// jack are accounted for, seven or more together, with the ten and nine
// both accounted for, or the ten out and the nine in CurSeat's or
// partner's hand: ChosenSuit := it. CurSuit restored.
bool FindQJHeldAKOutSuit();

} // namespace kestrix
