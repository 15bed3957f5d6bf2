#include "bidding/responder_rebid/new_suit_frame.h"

namespace kestrix::responder_rebid {

// The rules with the opponents silent and a new suit to show come later: the picked suit stands as the call.
void NewSuitUncontestedRules(NewSuitFrame&) {}

} // namespace kestrix::responder_rebid
