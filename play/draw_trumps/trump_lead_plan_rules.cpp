#include "play/draw_trumps/entries.h"

namespace kestrix {

// The trump leads around a planned suit; to be built.
void TrumpLeadPlanRules(bool&) {}

} // namespace kestrix
