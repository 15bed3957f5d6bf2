#include "play/notrump/find_major_under_dummy_singleton.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindMajorUnderDummySingleton()
{
    const i32 dummy = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(dummy)) return false;
    for (i32 s = kSpades; s <= kHearts; ++s) {
        const i32 d = RankOf(dummy, s, 1);
        if (d == 0 || RankOf(dummy, s, 2) != 0 || d == kAce || PlayedCountOf(s) >= 4) continue;
        bool master = false;
        {
            CursorScope keep(CurSuit);
            CurSuit = s;
            master = DummyHasMasterCard();
        }
        if (master) continue;
        const i32 low = LowestSlotOf(CurSeat, s);
        if (low != 0 && RankOf(CurSeat, s, low) < d) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
