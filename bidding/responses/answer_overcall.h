// The advancer's answer to partner's overcall, take-out double, cue bid,
// unusual notrump or defence to an opposing 1NT, and the small routines of
// its rules.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit (S, H, C, D) of five or more cards headed A-K with the third
// card below the jack, other than the opponents' agreed suit; 0 when none or
// when the opponents have no agreed suit.
i32 AceKingFiveCardSuit();
// The other major to show over the opponents' first bid: 'h', 's', '0', or
// the opponents' last suit when it is longer than the spades.
WideChar ChooseOtherMajor();
// The first suit (S, H, D, C) of exactly four cards; `none` when none.
WideChar FirstFourCardSuit(WideChar none);

} // namespace kestrix
