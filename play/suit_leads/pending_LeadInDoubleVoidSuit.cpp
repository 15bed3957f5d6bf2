#include "play/suit_leads/auxiliary_lead_finders.h"

namespace kestrix {

// Built with the lead vocabulary's services; until then it decides nothing.
void LeadInDoubleVoidSuit(i32, bool&) {}

} // namespace kestrix
