#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// The hold-plan rules and partner's trump cases; to be built.
DrawStep HoldPlanPartnerTrumps(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
