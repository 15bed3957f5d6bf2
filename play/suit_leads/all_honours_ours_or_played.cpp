#include "play/suit_leads/entries.h"

namespace kestrix {

// Each of the ace, king, queen and jack of CurSuit is the side's or played. Comes later; says no.
bool AllHonoursOursOrPlayed() { return false; }

} // namespace kestrix
