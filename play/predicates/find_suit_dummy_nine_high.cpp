#include "play/predicates/find_suit_dummy_nine_high.h"

#include "core/seats.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindSuitDummyNineHigh(i32 exceptSuit)
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == exceptSuit) continue;
        const i32 top = RankOf(d, s, 1);
        if (top != 0 && top <= kNine) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
