#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// Ruffing plans, tenaces and slam entries; the block ends at the convergence point. To be built.
DrawStep RuffingPlansSlamEntries(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
