#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// Slam plans, the endgame and the last resorts of the chain; to be built.
DrawStep SlamPlansEndgameLastResorts(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
