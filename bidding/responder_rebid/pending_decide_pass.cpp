#include "bidding/responder_rebid/pending_calls.h"

namespace kestrix {

// Comes with the family's shared call makers: it decides nothing yet.
void DecidePass(bool&) {}

} // namespace kestrix
