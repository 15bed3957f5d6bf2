// The first side suit the leader was dealt six or more cards of headed by
// the ace, with fewer than five played, where partner holds one card below
// the queen and the leader was dealt the king second, or partner is void
// and the leader's dealt second card is the jack or lower: ChosenSuit :=
// it and the plan is made for it.
#pragma once

#include "core/state.h"

namespace kestrix {

bool LongAceSuitPlan();

} // namespace kestrix
