#include "play/lead_chains/lead_trump_card.h"

namespace kestrix {

// The trump-lead choice comes with the other suit-contract leads; until then
// it decides nothing.
void LeadTrumpCard(bool&) {}

} // namespace kestrix
