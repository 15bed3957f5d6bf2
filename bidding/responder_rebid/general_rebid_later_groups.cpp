#include "bidding/responder_rebid/general_rebid_frame.h"

namespace kestrix::responder_rebid {

// The adjustments of the chosen strain: to be built, they change nothing yet.
void GeneralRebidAdjustments(GeneralRebidFrame&) {}
// The closing decisions: to be built, none ends the decider yet.
bool GeneralRebidClosingDecisions(GeneralRebidFrame&) { return false; }
// The final refinements: to be built, they change nothing yet.
void GeneralRebidRefinements(GeneralRebidFrame&) {}

} // namespace kestrix::responder_rebid
