#include "play/notrump/find_suit_under_dummy_ace_x.h"

#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindSuitUnderDummyAceX()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if ((SuitContract && s == DealState.TrumpSuit) || s == AvoidSuit || s == DummyShape.LongSuit) continue;
        if (HoldsAtLeast(d, s, 2) && RankOf(d, s, 1) == kAce && RankOf(d, s, 2) <= kNine && OwnHoldsAtLeast(s, 1)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
