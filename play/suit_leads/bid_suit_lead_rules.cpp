#include "play/suit_leads/entries.h"

namespace kestrix {

// The leads around the suit the side bid with an honour. Comes later; decides nothing.
void BidSuitLeadRules(bool&) {}

} // namespace kestrix
