#include "play/suit_leads/entries.h"

namespace kestrix {

// Fewer than three suits where both hands are short, or both long with a king on top. Comes later; says no.
bool FewShortOrKingSuits() { return false; }

} // namespace kestrix
