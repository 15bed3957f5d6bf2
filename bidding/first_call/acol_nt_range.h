// The Acol notrump range by vulnerability. With "ACOLF" on and the side's
// weak-notrump-at-all-vulnerabilities byte off, each first call of the side
// sets the side's three range bytes on the working convention cards: 12-14
// not vulnerable; 15-17 vulnerable, or 16-18 when the side's range key is
// "T16_18". They stay so for the rest of the deal; the user's own choice in
// the preferences is never touched.
#pragma once

#include "core/state.h"

namespace kestrix {

void SetAcolNTRange(bool vul);

} // namespace kestrix
