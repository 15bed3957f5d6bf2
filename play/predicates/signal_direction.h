// The direction of a seat's first two cards in a suit, read as its signal:
// downward when the first ranks above a second that exists, upward when
// below it.
#pragma once

#include "core/state.h"
#include "play/predicates/played_cards.h"

namespace kestrix {

inline bool SeatWentDownIn(i32 seat, i32 suit)
{
    const i32 a = FirstPlays[seat][suit][1].Rank, b = FirstPlays[seat][suit][2].Rank;
    return b != 0 && a > b;
}

inline bool SeatWentUpIn(i32 seat, i32 suit)
{
    const i32 a = FirstPlays[seat][suit][1].Rank, b = FirstPlays[seat][suit][2].Rank;
    return a != 0 && b != 0 && a < b;
}

} // namespace kestrix
