#include "play/second_hand/find_bare_honour_suit.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindBareHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        if (HeldCount(CurSeat, s) != 1 || RankOf(CurSeat, s, 1) < kJack) continue;
        CurSuit = s;
        if (SideHasMasterCard()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
