// A later call of a seat whose side has bid, judged against the strength
// the side's openings promise (its two-bid style and notrump range):
// raises and slams in partner's suit, ace asks, notrump games and slams,
// and the minor-suit and major-suit continuations.
#pragma once

#include "core/state.h"

namespace kestrix {

// Makes the call (a bid, booked as the side's fourth bid, or a pass), or
// sets passWanted and makes none; the caller then passes for the seat.
void NTRangeRules(bool& passWanted);

} // namespace kestrix
