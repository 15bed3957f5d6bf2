#include "bidding/notrump/entries.h"

namespace kestrix {

// The call after an enemy splinter comes later.
void ActionOverSplinter(bool&, WideChar&) {}

// The rules after an enemy Jacoby 2NT come later; with none applying the
// seat is asked to pass.
void AfterEnemyJacoby2NT(bool&, bool& passF, WideChar&) { passF = true; }

} // namespace kestrix
