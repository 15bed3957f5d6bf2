#include "play/lead_chains/partner_qjx_leader_doubleton.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool PartnerQJxLeaderDoubleton()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || PlayedCountOf(s) != 0) continue;
        if (HeldCount(p, s) != 3 || RankOf(p, s, 1) != kQueen || RankOf(p, s, 2) != kJack) continue;
        if (HeldCount(CurSeat, s) != 2 || RankOf(CurSeat, s, 1) > kTen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
