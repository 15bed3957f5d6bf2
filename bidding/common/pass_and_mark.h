// Pass makers: the pass that marks a passed hand, and the counted pass.
#pragma once

namespace kestrix {

// The seat to act passes and, unless it passed before in this stretch or
// made its side's first bid, becomes a passed hand.
void PassAndMarkHand();

// The seat passes now and the pass is counted.
void PassAndCount();

} // namespace kestrix
