#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The second half's entry facts, its first block and the rules after it; to be built.
DrawStep DrawTrumps2OpeningRules(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
