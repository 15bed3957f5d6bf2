#include "play/third_hand/defence_after_dummy.h"

namespace kestrix {

// The defender's rules after the dummy's second-hand card come with their own rule set.
void DefThirdCdAfterDummy(bool&) {}

} // namespace kestrix
