#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The chain's entry facts, its opening guards (a hand-over when one holds) and its first rules; to be built.
DrawStep DrawTrumpOpeningRules(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
