#include "play/notrump/dummy_short_suit_ace_over_my_honour.h"

#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool DummyShortSuitAceOverMyHonour()
{
    const i32 z = CountedShortestSideSuit();
    const i32 dummy = DummySeat();
    if (!IsSuit(z) || !IsSeat(dummy) || !IsSeat(CurSeat) || !IsUnbidSuit(z)) return false;
    if (RankOf(CurSeat, z, 2) == 0 || RankOf(CurSeat, z, 1) < kJack) return false;
    if (RankOf(dummy, z, 1) != kAce || RankOf(dummy, z, 2) >= RankOf(CurSeat, z, 1)) return false;
    // Among the first five cards played in the opening suit, the lowest one
    // above the opening lead stands right above it.
    const i32 os = OpeningLd.Suit;
    if (!IsSuit(os)) return false;
    i32 lowestAbove = 0;
    for (i32 k = 1; k <= 5; ++k) {
        const i32 r = PlayedCards[os][k].Rank;
        if (r > OpeningLd.Rank && (lowestAbove == 0 || r < lowestAbove)) lowestAbove = r;
    }
    return lowestAbove != 0 && lowestAbove == OpeningLd.Rank + 1;
}

} // namespace kestrix
