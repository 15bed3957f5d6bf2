#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The master group's last rules and its default; to be built.
DrawStep MasterGroupDefault(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
