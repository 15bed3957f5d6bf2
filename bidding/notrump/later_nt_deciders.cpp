#include "bidding/notrump/later_nt_deciders.h"

namespace kestrix {

// The responder's rules over partner's 2NT come later.
void NT2ResponderRules() {}
// The responder's rules over partner's 3NT come later.
void NT3ResponderRules() {}
// The responder's rules over partner's 4NT come later.
void NTResponderRules2() {}
// The answers to a conventional double of partner's 1NT come later.
void NTResponderOverConvDouble(bool&, bool&, bool&, WideChar&) {}
// The round-2 decider of a notrump auction by its keys comes later.
void NTAuctionDecider() {}
// Opener's rebid by range in a notrump auction comes later.
void NTOpenerRebid() {}

} // namespace kestrix
