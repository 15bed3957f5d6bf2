#include "bidding/responder_rebid/new_bd_frame.h"

namespace kestrix::responder_rebid {

// Stage 1's general rebid, doubles and agreed-suit rules; still to come: it decides nothing yet.
void NewBdGeneralDoubleAgreedRules(NewBdFrame&) {}

} // namespace kestrix::responder_rebid
