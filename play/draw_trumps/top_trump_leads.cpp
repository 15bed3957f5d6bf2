#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// Top-trump leads and slam trump plans (three rules return without the hand-over). To be built.
DrawStep TopTrumpLeadsSlamPlans(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
