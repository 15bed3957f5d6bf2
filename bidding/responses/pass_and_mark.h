// The seat to act passes and, unless it passed before in this stretch or
// made its side's first bid, becomes a passed hand.
#pragma once

namespace kestrix {

void PassAndMarkHand();

} // namespace kestrix
