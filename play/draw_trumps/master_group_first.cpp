#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The first rules of the master group; to be built.
DrawStep MasterGroupFirstRules(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
