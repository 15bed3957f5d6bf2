#include "play/predicates/opp_played_high_low.h"

#include "core/seats.h"
#include "play/predicates/played_cards.h"

namespace kestrix {

bool OppPlayedHighLow(i32 which, i32 suit)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    const i32 seat = which == 2 ? LhoOf(CurSeat) : RhoOf(CurSeat);
    const i32 first = FirstPlays[seat][suit][1].Rank, second = FirstPlays[seat][suit][2].Rank;
    if (second != 0) return first > second;
    return first >= kEight;
}

} // namespace kestrix
