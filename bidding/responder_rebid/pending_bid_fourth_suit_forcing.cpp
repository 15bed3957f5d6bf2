#include "bidding/responder_rebid/pending_vocabulary.h"

namespace kestrix {

// Built with the vocabulary's call makers: it builds no call yet.
void BidFourthSuitForcing(WideChar&) {}

} // namespace kestrix
