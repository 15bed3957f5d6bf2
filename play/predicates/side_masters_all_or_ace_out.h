// The side holds the masters of the suits.
#pragma once

namespace kestrix {

// The side holds the master of all four suits, or of three of them in
// notrump while a suit its plans marked still misses its ace
// (FindMarkedSuitAceOut). CurSuit restored.
bool SideMastersAllOrAceOut();

} // namespace kestrix
