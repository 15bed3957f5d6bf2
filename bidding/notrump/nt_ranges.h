// Point tests by the notrump range of the side's convention card.
//
// A notrump responder's thresholds come in threes, one figure for each range
// ("T12_14", "T15_17", "T16_18"). Two readings are used:
// - AtLeastByRange(x, a, b, c): x >= a whatever the range, or x >= b with 15-17 on,
//   or x >= c with 16-18 on;
// - AtLeastForTheRange(x, a, b, c): x >= a with 12-14 on, x >= b with 15-17 on, x >= c
//   with 16-18 on; false when none of the three keys is on.
// The Below/AtMost forms are the same readings of x < and x <=.
#pragma once

#include "core/conventions.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::ntr {

// No first figure: 15-17 and 16-18 only.
inline bool AtLeastNoWeak(i32 x, i32 b, i32 c) { return (RangeIs15To17() && x >= b) || (RangeIs16To18() && x >= c); }
inline bool AtMostByRange(i32 x, i32 a, i32 b, i32 c)
{
    return (RangeIs12To14() && x <= a) || (RangeIs15To17() && x <= b) || (RangeIs16To18() && x <= c);
}
// Inside [lo, hi] for the range that is on.
inline bool WithinByRange(i32 x, i32 lo12, i32 hi12, i32 lo15, i32 hi15, i32 lo16, i32 hi16)
{
    return (RangeIs12To14() && x >= lo12 && x <= hi12) || (RangeIs15To17() && x >= lo15 && x <= hi15) ||
           (RangeIs16To18() && x >= lo16 && x <= hi16);
}
// Exactly the figure for the range that is on.

} // namespace kestrix::ntr
