// Reading the side's ace-suit mark of the suit under examination.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSuit when AceSuitMarks marks it, else 0.
i32 AceSuitMarkOfCurSuit();

} // namespace kestrix
