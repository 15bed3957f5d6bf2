#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix {

// Safety plays and the leads while two trumps are out; a rule that fires goes to the convergence point. To be built.
DrawStep SafetyPlaysTwoTrumpsOut(bool&, TDrawTrumpFacts&) { return DrawStep::Next; }

} // namespace kestrix
