// Finders of the declaring side's honour combinations in notrump.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// ---- declared ahead by s55-n3 ----
// CurSeat void in a side suit where partner's short top is a sure winner,
// partner's A-K or A-Q doubleton where CurSeat holds three or more:
// ChosenSuit := the doubleton's suit.
bool FindVoidAndPartnerAKDoubleton();
// The first untouched suit with partner's A-Q-J on top (exactly three
// unless `anyLength`) and CurSeat's two or more below the jack: ChosenSuit.
bool FindPartnerAQJSuit(bool anyLength);

} // namespace kestrix
