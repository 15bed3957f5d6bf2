// The user's card from the hand shown at the top of the table (the dummy
// of North-South): a click turned into the card under it.
#pragma once

#include "core/state.h"

namespace kestrix {

// One click (window coordinates) while the top hand is to play.
void TakeTopCardClick(i32 x, i32 y);
// After the user's card from the top hand has gone to the trick (by a click
// or the Hint command): the top hand redrawn without it.
void PlayUpperCard();

} // namespace kestrix
