#include "bidding/notrump/notrump_hand_tests.h"

#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/seats.h"

namespace kestrix {

namespace {
}

WideChar FindSolidAKQSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 3) == kQueen && HandRank(s, 4) >= kTen) return SuitToLetter(s);
    return 'b';
}

bool HasWeakDoubletonForNT()
{
    const bool belowLimit = (IsConvOn("T12_14") && TotalPts < 20) || (IsConvOn("T15_17") && TotalPts < 17) ||
                            (IsConvOn("T16_18") && TotalPts < 18);
    for (i32 s = 1; s <= 4; ++s) {
        if (HandSuitLen(s) != 2) continue;
        const i32 r1 = HandRank(s, 1), r2 = HandRank(s, 2);
        if (r1 <= kJack) return true;
        const bool honours = (r1 == kAce && (r2 == kQueen || r2 == kJack)) ||
                             (r1 == kKing && (r2 == kQueen || r2 == kJack)) || (r1 == kQueen && r2 == kJack);
        if (honours && belowLimit) return true;
    }
    return false;
}

} // namespace kestrix
