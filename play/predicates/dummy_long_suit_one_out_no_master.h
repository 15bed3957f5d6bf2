// In dummy's long suit CurSeat holds three or more, the opponents hold one
// card, the side lacks its master, the side holds the master of three or more
// suits and an entry outside: the plan suit := dummy's long suit. CurSuit
// restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool DummyLongSuitOneOutNoMaster();

} // namespace kestrix
