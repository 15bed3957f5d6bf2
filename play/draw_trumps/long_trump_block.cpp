#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The long-trump block and the Advanced trump plans; to be built.
DrawStep LongTrumpBlock(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
