// Whether the partnership holds a long fit in its agreed major, as the
// auction and this hand's length show it.
#pragma once

#include "core/state.h"

namespace kestrix {

// n = 9 or 10: the agreed strain is a major and, with k = 4 for n = 9 and
// 5 otherwise, the bids show it: partner opened one of it and this hand
// raised with k cards or more; this seat opened, partner responded in it and
// this seat raised with k or more (k + 1 or more also counts); after a
// one-level opening partner bid it as the side's second and fourth bids and
// this hand holds k - 1 or more; the ace asker opened in it and raised it as
// the third bid and this hand (not the opener) holds k or more; or partner
// responded in it at the one level and this seat jump-raised to three with
// k or more.
bool HasTrumpFit(i32 n);

} // namespace kestrix
