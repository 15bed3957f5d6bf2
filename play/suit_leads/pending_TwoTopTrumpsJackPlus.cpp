#include "play/suit_leads/pending_services.h"

namespace kestrix {

// The trump test comes with the vocabulary's other trump services; says no until then.
bool TwoTopTrumpsJackPlus() { return false; }

} // namespace kestrix
