#include "play/notrump/find_suit_to_concede_last_card.h"

#include "core/cursor_scope.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

// Also asked as DriveOutLastOppCardSuit.
bool FindSuitToConcedeLastCard()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    if (CombinedSuitLen() >= 7 || SideDealtTopHonours(CurSuit, false) || PartnerWinnersOutsideAtLeast(2)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        CurSuit = s;
        if (PlayedCount(false) + SideSuitLen() != 12 || SideHasMasterCard()) continue;
        if (!PartnerVoidIn(s) || !OwnHoldsAtLeast(s, 3)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
