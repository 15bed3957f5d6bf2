#include "play/suit_leads/entries.h"

namespace kestrix {

// The first suit of the side's A-K-Q-J carrying the start-of-play mark: ChosenSuit. Comes later; finds none.
bool FindMarkedTopFourSuit() { return false; }

} // namespace kestrix
