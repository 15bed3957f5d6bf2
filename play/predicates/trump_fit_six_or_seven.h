// Whether one hand of the declaring side holds six or seven trumps behind
// good top honours, with the honour mark it rests on.
#pragma once

#include "play/predicates/plan_memory.h"

namespace kestrix {

// Sets GoodTrumpHonours when CurSeat and its partner hold good top trump
// honours; otherwise leaves it unchanged.
void MarkGoodTrumpHonours();

// True when the side holds eight or nine trumps, the top honours are good
// (marked first when not yet) and one hand held six or seven of them at the
// start of play. CurSuit restored.
bool TrumpFitSixOrSevenLong();

} // namespace kestrix
