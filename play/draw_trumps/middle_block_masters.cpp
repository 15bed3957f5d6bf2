#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The middle block's master and entry rules; to be built.
DrawStep MiddleBlockMastersEntries(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
