// Dummy's extra third-hand rules: the frame and the first two groups.
#include "play/third_fourth/third_hand_extra.h"

namespace kestrix {

// Not built yet: chooses nothing.
void ThirdHandExtraRules(bool&) {}

} // namespace kestrix
