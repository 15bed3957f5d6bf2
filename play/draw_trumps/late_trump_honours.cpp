#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// Late rules: trump honours, the long fit and the current suit; to be built.
DrawStep LateTrumpHonoursLongFit(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
