#include "play/notrump/find_suit_ours_alone_no_entry.h"

#include "core/cursor_scope.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"

namespace kestrix {

bool FindSuitOursAloneNoEntry()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (!NotTheTrumpSuit(s) || !OwnHoldsAtLeast(s, 1) || !PartnerVoidIn(s)) continue;
        CurSuit = s;
        if (HasEntrySuitOutside(false)) continue;
        const i32 n = PlayedCount(false) + BidSeatCurSuitLen();
        if (n != 13 && !(n == 12 && HasMasterCard())) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
