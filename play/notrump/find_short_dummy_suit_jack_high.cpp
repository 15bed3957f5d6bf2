#include "play/notrump/find_short_dummy_suit_jack_high.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindShortDummySuitJackHigh()
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == AvoidSuit || s == DummyShape.LongSuit) continue;
        if (RankOf(d, s, 1) <= kJack && DummyStartSuitLenOf(s) <= 3) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
