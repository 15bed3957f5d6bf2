// Between marked suits of equal length, the one with more middle cards.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// Among the suits marked in AceSuitMarks that CurSeat holds and whose
// combined count equals `suit`'s, the first with more cards of the nine or
// higher on the side (CountSideNinesUp) than `suit` replaces ChosenSuit;
// true when it did.
bool PreferStrongerEqualMarkedSuit(i32 suit);

} // namespace kestrix
