#include "bidding/responder_rebid/new_bd_frame.h"

namespace kestrix::responder_rebid {

// Stage 3B's rule tree; still to come: it keeps notrump and the level as they stand.
void NewBdClosingChoice(NewBdFrame&) {}

} // namespace kestrix::responder_rebid
