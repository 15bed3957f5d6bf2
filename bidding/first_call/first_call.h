// The two-level openings the first-call decider tries; the decider itself
// is in entries.h.
#pragma once

#include "core/state.h"

namespace kestrix {

// The strong and weak two-level openings.
void ChooseStrongTwo(bool& decided, WideChar& strain);
void ChooseWeakTwo(bool& decided, WideChar& strain);

} // namespace kestrix
