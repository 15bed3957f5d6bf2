#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// Trumps as the side's longest fit (reached decided, its second chain jumps to the singleton group). To be built.
DrawStep TrumpsAsLongestFit(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
