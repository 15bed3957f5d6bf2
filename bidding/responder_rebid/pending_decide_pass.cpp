#include "bidding/responder_rebid/pending_vocabulary.h"

namespace kestrix {

// Built with the vocabulary's call makers: it chooses nothing yet.
void DecidePass(bool&) {}

} // namespace kestrix
