// Responder's new-suit rules: a proposal and its corrections, then the
// close that marks two-over-one answers.
#pragma once

#include "core/state.h"

namespace kestrix {

// Chooses (Strain, NewLevel and Done), asks for a pass (PassWanted), or
// makes a double itself; two exits leave Done as it was.
void NewSuitResponseRules(bool& done, bool& passWanted, bool& ownLevel, WideChar& strain);

} // namespace kestrix
