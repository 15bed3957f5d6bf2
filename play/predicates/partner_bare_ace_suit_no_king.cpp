#include "play/predicates/partner_bare_ace_suit_no_king.h"

#include "play/predicates/short_reads.h"
#include "core/cursor_scope.h"

namespace kestrix {

bool PartnerBareAceSuitNoKing()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (PartnerTop(s, 1) == kAce && PartnerTop(s, 2) == 0 && OwnHoldsAtLeast(s, 3) && OwnRank(s, 2) < kJack &&
            CombinedSuitLen() < 7 && !SideDealtTopHonours(s, true))
            return true;
    }
    return false;
}

} // namespace kestrix
