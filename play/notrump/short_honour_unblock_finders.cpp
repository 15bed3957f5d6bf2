#include "play/notrump/short_honour_unblock_finders.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// Also asked as FindHonourDoubletonToUnblock.
bool FindAceGoneHonourDoubletonSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (PlayedRankOf(s, 1) != kAce || !HoldsExactly(CurSeat, s, 2) || RankOf(CurSeat, s, 2) < kJack) continue;
        if (!HoldsAtLeast(p, s, 3) || RankOf(p, s, 1) < kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

// Also asked as FindPartnerAceJackFourth.
bool FindPartnerAceTJFourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        const i32 top = RankOf(CurSeat, s, 1);
        if (!HoldsExactly(p, s, 4) || RankOf(p, s, 1) != kAce) continue;
        if (RankOf(p, s, 2) != kTen && RankOf(p, s, 2) != kJack) continue;
        if (HoldsAtLeast(CurSeat, s, 3) || (top != kTen && top != kJack)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
