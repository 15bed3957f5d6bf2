#include "play/predicates/count_own_winning_suits.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// The suits where `seat`'s top card is a sure trick for the side of
// CurSeat (`seat` is CurSeat or its partner).
i32 WinningSuitsOf(i32 seat)
{
    if (!IsSeat(seat) || !IsSeat(CurSeat)) return 0;
    if (SuitContract && !TrumpsAllAccounted()) return 0;
    CursorScope keep(CurSuit);
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        const i32 top = RankOf(seat, s, 1);
        if (top == 0) continue;
        CurSuit = s;
        bool sure = SideSuitLenOf(s) + PlayedCountOf(s) >= 13 || top == kAce;
        if (!sure && top >= kTen) {
            sure = true;
            for (i32 r = top + 1; r <= kAce; ++r)
                if (!RankAccountedFor(r)) sure = false;
        }
        if (sure) ++n;
    }
    return n;
}

} // namespace

i32 CountOwnWinningSuits() { return WinningSuitsOf(CurSeat); }

i32 CountPartnerWinningSuits() { return IsSeat(CurSeat) ? WinningSuitsOf(PartnerOf(CurSeat)) : 0; }

} // namespace kestrix
