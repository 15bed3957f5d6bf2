#include "play/notrump/lead_to_partner_winner_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

bool LeadToPartnerWinnerSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == entry) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() && !IsSolidMidFitSuit()) continue;
        if (PartnerTopIsWinner(false) && ChooseLowOrTopCd() != 0) return true;
    }
    CurSuit = entry;
    return FindPartnerEntry(true) && ChooseLowestCd();
}

} // namespace kestrix
