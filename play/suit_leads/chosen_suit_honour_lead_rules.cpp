#include "play/suit_leads/entries.h"

namespace kestrix {

// The top or a low card in ChosenSuit by the honours of both hands. Comes later; decides nothing.
void ChosenSuitHonourLeadRules(bool&) {}

} // namespace kestrix
