#include "play/predicates/side_holds_king_to_ten.h"

#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool SideHoldsKingToTen()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    // Each of the four ranks is one card, so four of them among the eight
    // slots means all four are there.
    i32 n = 0;
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)})
        for (i32 k = 1; k <= 4; ++k) {
            const i32 r = RankOf(seat, CurSuit, k);
            if (r >= kTen && r <= kKing) ++n;
        }
    return n == 4;
}

} // namespace kestrix
