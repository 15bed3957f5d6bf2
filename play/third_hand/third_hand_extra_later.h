// Dummy's extra third-hand rules from the third group on: the closing
// group's entry.
#pragma once

#include "play/third_hand/third_hand_extra.h"

namespace kestrix {

// After the flat rules: either dummy's second card of the suit led, or the
// long branch of discards, ruffs and cashing plays. True when a step acted
// (with or without a card found); false when nothing in the group acted.
bool ThirdHandExtraClosingGroup(bool& Done, const ThirdHandExtraFacts& f);

} // namespace kestrix
