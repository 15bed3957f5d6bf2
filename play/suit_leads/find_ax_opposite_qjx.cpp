#include "play/suit_leads/entries.h"

namespace kestrix {

// A side suit of the leader's A-x opposite partner's Q-J-x: ChosenSuit. Comes later; finds none.
bool FindAxOppositeQJx() { return false; }

} // namespace kestrix
