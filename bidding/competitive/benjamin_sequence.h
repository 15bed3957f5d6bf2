// The one-level opening suit and the Benjamin two-club sequence.
// RebidByPlayingTricks and AnswerBenjaminRebid are declared with the other
// competitive deciders (later_deciders.h).
#pragma once

#include "core/state.h"

namespace kestrix {

// The strain of a one-level opening when no special opening applied; the
// caller makes the call.
void ChooseOpeningSuit(bool& made, WideChar& strain);

} // namespace kestrix
