#include "play/lead_chains/find_jack_under_partner_akx.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool FindJackUnderPartnerAKx()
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
