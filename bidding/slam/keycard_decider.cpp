// Placeholder: the key-card slam decider's frame and routing come next.
#include "bidding/slam/keycard_decider_frame.h"

namespace kestrix {

void KeycardSlamDecider(bool&, bool& passNow, WideChar&) { passNow = false; }

} // namespace kestrix
