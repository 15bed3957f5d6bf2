#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// From the convergence point: trump honours and the long trump fit (a decision goes to the hand-over). To be built.
DrawStep TrumpHonoursLongTrumpFit(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
