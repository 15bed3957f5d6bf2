#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// Side suits while the trumps are in control; to be built.
DrawStep SideSuitsTrumpsInControl(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
