// Point tests by the notrump range of the side's convention card.
//
// A notrump responder's thresholds come in threes, one figure for each range
// ("T12_14", "T15_17", "T16_18"). Two readings are used:
// - AtLeast(x, a, b, c): x >= a whatever the range, or x >= b with 15-17 on,
//   or x >= c with 16-18 on;
// - ByRange(x, a, b, c): x >= a with 12-14 on, x >= b with 15-17 on, x >= c
//   with 16-18 on; false when none of the three keys is on.
// The Below/AtMost forms are the same readings of x < and x <=.
#pragma once

#include "core/conventions.h"
#include "core/state.h"

namespace kestrix::ntr {

inline bool Range12() { return IsConvOn("T12_14"); }
inline bool Range15() { return IsConvOn("T15_17"); }
inline bool Range16() { return IsConvOn("T16_18"); }

inline bool AtLeast(i32 x, i32 a, i32 b, i32 c)
{
    return x >= a || (Range15() && x >= b) || (Range16() && x >= c);
}
inline bool ByRange(i32 x, i32 a, i32 b, i32 c)
{
    return (Range12() && x >= a) || (Range15() && x >= b) || (Range16() && x >= c);
}
// No first figure: 15-17 and 16-18 only.
inline bool AtLeastNoWeak(i32 x, i32 b, i32 c) { return (Range15() && x >= b) || (Range16() && x >= c); }
inline bool BelowByRange(i32 x, i32 a, i32 b, i32 c)
{
    return (Range12() && x < a) || (Range15() && x < b) || (Range16() && x < c);
}
inline bool AtMostByRange(i32 x, i32 a, i32 b, i32 c)
{
    return (Range12() && x <= a) || (Range15() && x <= b) || (Range16() && x <= c);
}
// Inside [lo, hi] for the range that is on.
inline bool WithinByRange(i32 x, i32 lo12, i32 hi12, i32 lo15, i32 hi15, i32 lo16, i32 hi16)
{
    return (Range12() && x >= lo12 && x <= hi12) || (Range15() && x >= lo15 && x <= hi15) ||
           (Range16() && x >= lo16 && x <= hi16);
}
// Exactly the figure for the range that is on.
inline bool ExactlyByRange(i32 x, i32 a, i32 b, i32 c)
{
    return (Range12() && x == a) || (Range15() && x == b) || (Range16() && x == c);
}

} // namespace kestrix::ntr
