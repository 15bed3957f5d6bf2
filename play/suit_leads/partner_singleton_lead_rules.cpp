#include "play/suit_leads/entries.h"

namespace kestrix {

// The leads in the suit of partner's singleton. Comes later; decides nothing.
void PartnerSingletonLeadRules(bool&) {}

} // namespace kestrix
