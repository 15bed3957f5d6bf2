#include "bidding/responder_rebid/new_suit_frame.h"

namespace kestrix::responder_rebid {

// The rules without a usable new suit come later: they decide nothing yet.
void NewSuitNoUsableSuitRules(NewSuitFrame&) {}

} // namespace kestrix::responder_rebid
