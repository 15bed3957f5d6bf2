#pragma once

namespace kestrix {

// The first suit of exactly eight where the seat to play holds the ace
// with the ten second and partner the king over a card below the ten:
// ChosenSuit := it, and the safety plan records it for partner, one round.
// CurSuit restored.
bool FindAceTenOppositeKingSuit();

} // namespace kestrix
