#include "play/notrump/kqx_opposite_nine_five.h"

#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// Also asked as KingQueenWithPartnerNineFive.
bool KQxOppositeNineFive()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 p = PartnerOf(CurSeat), s = CurSuit;
    return HoldsAtLeast(CurSeat, s, 3) && RankOf(CurSeat, s, 2) == kQueen && HoldsAtLeast(p, s, 5) &&
           RankOf(p, s, 2) == kNine && !RankAccountedFor(kAce) && !RankAccountedFor(kJack);
}

} // namespace kestrix
