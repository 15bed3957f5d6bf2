#include "play/predicates/partner_sole_suit_with_entry.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_suit_finders.h"

namespace kestrix {

bool PartnerSoleSuitWithEntry()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || RankOf(CurSeat, s, 1) != 0 || RankOf(p, s, 1) == 0) continue;
        CurSuit = s;
        if (SideHasMasterCard() || !HasEntrySuitOutside(false)) continue;
        if (TrumpsAllAccounted() || (PlayedCountOf(s) < 8 && !OppOutOfCurSuit())) return true;
    }
    return false;
}

} // namespace kestrix
