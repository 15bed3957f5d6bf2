// The first untouched suit where CurSeat holds A-Q alone and partner five
// or more headed by the king (second not the jack, the eight fourth), with
// another entry to partner: ChosenSuit := it, partner's unmarked lead plan
// in it, the plan suit and the plan active. CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindAQOverPartnerKingFive();

} // namespace kestrix
