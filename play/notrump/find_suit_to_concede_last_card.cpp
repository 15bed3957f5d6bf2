#include "play/notrump/find_suit_to_concede_last_card.h"

#include "core/cursor_scope.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

// Partner's winners in the suits other than ChosenSuit: one for each master
// top card, one more for each holding with two top winners. CurSeat and
// CurSuit restored.
i32 PartnerWinnersOutsideChosen()
{
    CursorScope keep(CurSeat, CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    const i32 except = ChosenSuit;
    i32 n = 0;
    CurSeat = partner;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == except) continue;
        CurSuit = s;
        if (HasMasterCard()) ++n;
        if (HasTwoTopWinners()) ++n;
    }
    return n;
}

} // namespace

bool FindSuitToConcedeLastCard()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    if (CombinedSuitLen() >= 7 || SideDealtTopHonours(CurSuit, false) || PartnerWinnersOutsideChosen() >= 2) return false;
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
