#include "play/suit_leads/entries.h"

namespace kestrix {

// The rules for a suit both opponents are out of come with the later
// suit-contract leads; until then they decide nothing.
void OppsVoidSuitRules(bool&) {}

} // namespace kestrix
