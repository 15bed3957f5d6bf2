// The Acol notrump range by vulnerability. With "ACOLF" on and the side's
// weak-notrump-at-all-vulnerabilities byte off, each first call of the side
// sets the side's three range bytes in Prefs: 12-14 not vulnerable; 15-17
// vulnerable, or 16-18 when the side's range key is "T16_18". The bytes stay
// so for the rest of the deal, but they are the game's choice, not the
// user's: the preferences file keeps the range the user ticked.
#pragma once

#include "core/state.h"
#include "core/prefs.h"

namespace kestrix {

void SetAcolNTRange(bool vul);

// Puts back, in a copy of the preferences about to be written to the file,
// the range bytes the user had chosen wherever they still hold what
// SetAcolNTRange wrote (a range the user changed since is kept as it is).
void RestoreUserNTRange(TPrefsRec& rec);

// Forgets the remembered choices (a fresh run or a newly read file).
void ResetAcolNTRangeMemory();

} // namespace kestrix
