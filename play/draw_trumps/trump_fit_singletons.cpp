#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The group for the trump suit as the side's long fit; to be built.
DrawStep TrumpLongFitGroup(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

// The group of strong trumps, singleton leads and partner's winners; to be built.
DrawStep StrongTrumpsSingletonGroup(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
