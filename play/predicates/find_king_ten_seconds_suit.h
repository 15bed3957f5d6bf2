#pragma once

namespace kestrix {

// The first suit of eight or more for the side where the seat to play
// holds the king second and partner the ten second, the queen still out:
// ChosenSuit := it; CurSuit restored.
bool FindKingTenSecondsSuit();

} // namespace kestrix
