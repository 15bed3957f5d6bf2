// Two marks of the key-card asks kept for the deal: that an answer showed
// the trump queen or the extra key card (the key-card reading is in use),
// and the seat that answered the queen ask.
#pragma once

#include "core/state.h"

namespace kestrix {

extern bool RKCInUse;
extern WideChar KeycardResponder;  // 'b' = none

// Part of the per-deal reset and of the replay reset.
void ClearKeycardMarks();

} // namespace kestrix
