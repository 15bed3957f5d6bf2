#include "play/lead_chains/partner_long_kq_suit.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool PartnerLongKQSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || PlayedCountOf(s) != 0 || HeldCount(CurSeat, s) == 0 ||
            RankOf(CurSeat, s, 1) == kAce)
            continue;
        if (RankOf(p, s, 1) == kAce || RankOf(p, s, 2) != kQueen || RankOf(p, s, 3) < kTen || HeldCount(p, s) < 5)
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
