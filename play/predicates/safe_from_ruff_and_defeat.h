// The suit can be played on without a ruff or a defeat to fear.
#pragma once

namespace kestrix {

// True when the opponents cannot defeat the contract with one more trick
// and, in a suit contract whose trumps are not all accounted for, fewer
// than eight cards of CurSuit have gone and the left-hand opponent has not
// shown out.
bool SafeFromRuffAndDefeat();

} // namespace kestrix
