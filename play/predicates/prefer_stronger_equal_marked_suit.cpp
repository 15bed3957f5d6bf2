#include "play/predicates/prefer_stronger_equal_marked_suit.h"

#include "play/predicates/counting.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool PreferStrongerEqualMarkedSuit(i32 suit)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    const i32 len = CombinedSuitLenOf(suit), nines = CountSideNinesUp(suit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == suit || !AceSuitMark(s) || !HoldsAtLeast(CurSeat, s, 1) || CombinedSuitLenOf(s) != len) continue;
        if (CountSideNinesUp(s) > nines) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
