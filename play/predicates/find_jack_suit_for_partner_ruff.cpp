#include "play/predicates/find_jack_suit_for_partner_ruff.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindJackSuitForPartnerRuff()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !SuitContract || !IsSuit(t)) return false;
    const i32 partner = PartnerOf(CurSeat);
    if (!HoldsAtLeast(partner, t, 1)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || HoldsAtLeast(partner, s, 1) || !RankPlayedIn(s, kAce)) continue;
        if (RankAccountedForInSuit(s, kKing) || RankAccountedForInSuit(s, kQueen)) continue;
        if (RankOf(CurSeat, s, 1) != kJack) continue;
        CurSuit = ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
