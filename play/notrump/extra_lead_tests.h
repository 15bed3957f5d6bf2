// Tests of the declaring side's extra notrump lead rules that other rule
// groups ask too.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's K-Q doubleton in CurSuit, the ace gone, over partner's longer
// jack-high holding in a long suit of the side: records the declaring
// side's lead plan in CurSuit, true.
bool KQDoubletonOverPartnerJack(i32 suit);

} // namespace kestrix
