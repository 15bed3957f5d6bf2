#include "play/predicates/singleton_to_partner_winner.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool SingletonToPartnerWinner()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || RankOf(CurSeat, t, 1) == 0) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || !HoldsExactly(CurSeat, s, 1) || !HoldsAtLeast(p, s, 2) || RankOf(p, s, 2) >= kTen) continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
