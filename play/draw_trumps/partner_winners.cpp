#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// Partner's winners, finesses and the kept plan; to be built.
DrawStep PartnerWinnersKeptPlan(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
