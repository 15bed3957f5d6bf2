#include "play/suit_leads/entries.h"

namespace kestrix {

// The mid-play lead cascade; ToOwnPlan sends the lead dispatcher to its own-plan block. Comes with the other suit-contract leads.
void MidLeadRules(bool&, bool&) {}

} // namespace kestrix
