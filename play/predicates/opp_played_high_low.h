// Whether an opponent of the seat to play signalled high-low in a suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// `which` 2 reads CurSeat's left-hand opponent, any other value its
// right-hand opponent: true when that seat's first card played in `suit`
// ranks above its second, or, with one card of the suit played, that card
// is the eight or higher. Moves no cursor.
bool OppPlayedHighLow(i32 which, i32 suit);

} // namespace kestrix
