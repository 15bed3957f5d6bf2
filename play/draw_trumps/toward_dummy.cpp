#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// Leads toward dummy and dummy's long suit; to be built.
DrawStep TowardDummyLongSuit(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
