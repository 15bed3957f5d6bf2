#include "play/suit_leads/entries.h"

namespace kestrix {

// The leads in the side's strong side suit and the later-play rules after it. Comes later; decides nothing.
void StrongSuitLeadRules(bool&) {}

} // namespace kestrix
