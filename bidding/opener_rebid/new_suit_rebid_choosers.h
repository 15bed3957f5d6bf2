// Choosers of a new suit for the opener's rebid: how it is bid (a cue bid
// of the opponents' suit, a reverse, a jump shift, a jump rebid of the own
// suit) or simply the longest unbid suit. They read the hand values the
// caller has loaded and write the strain and Auction.NewLevel.
#pragma once

#include "core/state.h"

namespace kestrix {

// A new suit of three or more cards for the rebid, with its level and the
// side's marks; false (strain the last suit looked at, 'b' none) when none
// fits or the side has agreed a strain.
bool ChooseNewSuitRebid(WideChar& strain);

// Whether the candidate `strain` is bid as a reverse or a new suit with
// values. `decided` may be set also when it returns false.
bool ChooseReverseOrJumpShift(bool& found, bool& decided, WideChar& strain);

// A four-card suit shorter than the first-bid suit, passed through the
// reverse chooser; `found` and `strain` say what it picked.
void ChooseFourCardSuitRebid(bool& found, bool& decided, WideChar& strain);

// The longest suit nobody has named; decided false (strain unchanged) when
// no such suit has a length to count.
void ChooseLongestUnbidSuit(bool& decided, WideChar& strain);

} // namespace kestrix
