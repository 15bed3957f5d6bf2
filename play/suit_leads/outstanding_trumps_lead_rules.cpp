#include "play/suit_leads/entries.h"

namespace kestrix {

// The trump leads while the opponents hold trumps and the long fit suit is left alone. Comes later; decides nothing.
void OutstandingTrumpsLeadRules(bool&) {}

} // namespace kestrix
