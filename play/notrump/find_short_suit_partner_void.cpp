#include "play/notrump/find_short_suit_partner_void.h"

#include "core/cursor_scope.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as FindWeakHeldSuitPartnerVoid.
bool FindShortSuitPartnerVoid()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        CurSuit = s;
        if (!HoldsAtLeast(CurSeat, s, 1) || HoldsAtLeast(p, s, 1)) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if (!(top < kTen || (top < kKing && !HoldsAtLeast(CurSeat, s, 3)))) continue;
        if (ShowedOutOf(RhoOf(CurSeat), s) || SideHasMasterCard()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
