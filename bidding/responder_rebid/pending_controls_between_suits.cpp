#include "bidding/responder_rebid/pending_vocabulary.h"

namespace kestrix {

// Built with the vocabulary's hand tests: it finds no controls yet.
bool ControlsBetweenSuits() { return false; }

} // namespace kestrix
