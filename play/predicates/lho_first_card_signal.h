// Whether the left-hand opponent's first card of CurSuit was a signal the
// declarer can read.
#pragma once

namespace kestrix {

// Always false: the opponents' first cards are not read as signals here.
bool LhoFirstCardSignal();

} // namespace kestrix
