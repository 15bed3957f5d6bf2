// The user's card from the hand at the bottom of the table: a click turned
// into the card under it, with the follow-suit and penalty-pile rules and
// the Highlight Card selection.
#pragma once

#include "core/state.h"

namespace kestrix {

// The card of `seat` whose rectangle holds (x, y), searched as painted
// from the top: diamonds to spades, the lowest card first. False when the
// point lies on no card.
bool FindCardAt(i32 seat, int x, int y, i32& suit, i32& slot);
// True when a card of `seat` other than of `suit` lies under (x, y).
bool OtherSuitCardAt(i32 seat, int x, int y, i32 suit);

// One click (window coordinates) while the bottom hand is to play.
void TakeBottomCardClick(i32 x, i32 y);
// After the user's card from the bottom hand has gone to the trick (by a
// click or the Hint command): CurSeat's hand redrawn without it.
void PlayLowerCard();

} // namespace kestrix
