#include "bidding/fourth_call/fourth_call_sub_frame.h"

namespace kestrix::fourth_call {

// The sub-decider's rules come later: it decides nothing yet.
void FourthCallSubDecider(bool&, bool&, bool&) {}

// New Minor Forcing comes with the sub-decider's rules.
void NewMinorForcingCall(FourthCallSubFrame&) {}

// The key-card ask in the agreed minor comes with the sub-decider's rules.
void MinorKeyCardAsk(FourthCallSubFrame&) {}

} // namespace kestrix::fourth_call
