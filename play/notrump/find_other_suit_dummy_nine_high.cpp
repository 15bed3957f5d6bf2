#include "play/notrump/find_other_suit_dummy_nine_high.h"

#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindOtherSuitDummyNineHigh()
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    const i32 bid = SideFirstBidSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == bid) continue;
        const i32 top = RankOf(d, s, 1);
        if (top != 0 && top <= kNine) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
