#include "play/lead_chains/partner_akx_jack_suit.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool PartnerAKxJackSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (HeldCount(p, s) != 3 || RankOf(p, s, 2) != kKing) continue;
        if (RankOf(CurSeat, s, 1) != kJack || HeldCount(CurSeat, s) > 3 || PlayedRankOf(s, 1) == kQueen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
