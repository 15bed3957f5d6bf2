#include "play/predicates/find_fresh_honour_suit_dummy_ten_high.h"

#include "core/seats.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindFreshHonourSuitDummyTenHigh(i32 exceptSuit)
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == exceptSuit || !NothingPlayedInSuit(s)) continue;
        const i32 dTop = RankOf(d, s, 1);
        if (dTop == 0 || dTop > kTen) continue;
        if (!HoldsAtLeast(CurSeat, s, 4) || RankOf(CurSeat, s, 2) < kJack || RankOf(CurSeat, s, 1) >= kAce) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
