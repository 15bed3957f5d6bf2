// Partner's marked plan suit is CurSuit, not the opening suit: CurSeat holds
// two or more there headed by the jack or better, partner led the last
// trick below the seven, dummy holds at most one card there below the ten
// and CurSeat's top, and fewer than six have been played.
#pragma once

#include "core/state.h"

namespace kestrix {

bool PartnerPlanSuitHonourOverDummy();

} // namespace kestrix
