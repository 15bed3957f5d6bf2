#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// Entries, finesses and ruffing leads; to be built.
DrawStep EntriesFinessesRuffingLeads(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
