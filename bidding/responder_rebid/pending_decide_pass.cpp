#include "bidding/responder_rebid/new_bd_frame.h"

namespace kestrix {

// The vocabulary's pass maker; still to come: it chooses nothing yet.
void DecidePass(bool&) {}

} // namespace kestrix
