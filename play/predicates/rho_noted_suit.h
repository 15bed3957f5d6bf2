// The suit the defenders' notes hold for CurSeat's right-hand opponent.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// 0 when none is noted.
i32 RhoNotedSuit();

} // namespace kestrix
