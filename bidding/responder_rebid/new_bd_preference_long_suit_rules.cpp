#include "bidding/responder_rebid/new_bd_frame.h"

namespace kestrix::responder_rebid {

// Stage 1's misfit passes, long suits, preferences and notrump rebids; still to come: it decides nothing yet.
void NewBdPreferenceLongSuitRules(NewBdFrame&) {}

} // namespace kestrix::responder_rebid
