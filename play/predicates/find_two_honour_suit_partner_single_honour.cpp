#include "play/predicates/find_two_honour_suit_partner_single_honour.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool FindTwoHonourSuitPartnerSingleHonour()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    const bool trumpsKnown = TrumpsAllAccounted();
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (SuitContract && !trumpsKnown && HoldsAtLeast(CurSeat, s, 1) && OppOutOfCurSuit()) continue;
        if (!HoldsAtLeast(CurSeat, s, 3) || RankOf(CurSeat, s, 2) < kQueen) continue;
        if (!HoldsExactly(partner, s, 1) || RankOf(partner, s, 1) < kQueen || PlayedAtLeast(s, 6)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
