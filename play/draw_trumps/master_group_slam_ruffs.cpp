#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The master group's slam and ruffing rules; to be built.
DrawStep MasterGroupSlamRuffs(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
