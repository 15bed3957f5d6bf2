#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The trump finesse and partner-entry plans (one rule returns without the hand-over). To be built.
DrawStep TrumpFinessePartnerEntryPlans(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
