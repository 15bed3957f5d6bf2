// The side's auction is an unopposed inverted minor raise.
#pragma once

namespace kestrix {

// No overcaller on either side, inverted minor raises on, the side's second
// bid a two-level raise of its minor, a minor agreed and the left-hand
// opponent a passed hand.
bool IsInvertedRaiseAuction();

} // namespace kestrix
