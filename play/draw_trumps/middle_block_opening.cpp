#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The opening rules of the middle block; to be built.
DrawStep MiddleBlockOpeningRules(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
