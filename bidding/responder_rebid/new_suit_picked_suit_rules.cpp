#include "bidding/responder_rebid/new_suit_frame.h"

namespace kestrix::responder_rebid {

// The rules that keep or replace a picked suit come later: the picked suit stands as the call.
void NewSuitPickedSuitRules(NewSuitFrame&) {}

} // namespace kestrix::responder_rebid
