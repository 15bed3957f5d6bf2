#include "play/predicates/find_long_suit_only_ace_out.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindLongSuitOnlyAceOut()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || !HoldsAtLeast(CurSeat, s, 1)) continue;
        CurSuit = s;
        if (CombinedSuitLen() < 7 || RankAccountedFor(kAce)) continue;
        if (!RankAccountedFor(kKing) || !RankAccountedFor(kQueen)) continue;
        if (!RankAccountedFor(kJack) && !(RankAccountedFor(kTen) && RankAccountedFor(kNine))) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
