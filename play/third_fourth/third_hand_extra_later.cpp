// Dummy's extra third-hand rules: the third group and the closing group.
#include "play/third_fourth/third_hand_extra.h"

namespace kestrix {

// Not built yet: chooses nothing.
bool ThirdHandExtraLaterRules(bool&, const ThirdHandExtraFacts&) { return false; }

} // namespace kestrix
