#include "play/predicates/partner_aqj_suit.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

// Also asked as FindPartnerAQJSuit.
bool PartnerAQJSuit(bool allowLonger)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (RankOf(p, s, 1) != kAce || RankOf(p, s, 2) != kQueen || RankOf(p, s, 3) != kJack) continue;
        if (!allowLonger && !HoldsExactly(p, s, 3)) continue;
        if (PlayedRankOf(s, 1) != 0 || !HoldsAtLeast(CurSeat, s, 2) || RankOf(CurSeat, s, 1) > kTen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
