#include "bidding/responder_rebid/general_rebid_frame.h"

namespace kestrix::responder_rebid {

// The final refinements: to be built, they change nothing yet.
void GeneralRebidRefinements(GeneralRebidFrame&) {}

} // namespace kestrix::responder_rebid
