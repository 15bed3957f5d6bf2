#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// One trump out: the leads toward partner's entry (one rule returns from the chain without the hand-over). To be built.
DrawStep OneTrumpOutTowardEntry(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
