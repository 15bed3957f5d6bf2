#include "play/suit_leads/entries.h"

namespace kestrix {

// The leads at tricks 2 and 3 with nine or more trumps and a short weak suit. Comes later; decides nothing.
void EarlyNineTrumpLeadRules(bool&) {}

} // namespace kestrix
