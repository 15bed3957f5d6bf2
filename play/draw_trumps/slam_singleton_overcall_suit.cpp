#include "play/draw_trumps/entries.h"

namespace kestrix {

// At a small slam, the leader's singleton in the suit its right-hand opponent overcalled, under partner's K-J; ChosenSuit := trumps on return. To be built.
bool SlamSingletonOvercallSuit() { return false; }

} // namespace kestrix
