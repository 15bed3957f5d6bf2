#include "play/suit_leads/opening_lead_suit_void_rules.h"

namespace kestrix {

// Built with the suit-contract lead rules; until then it chooses nothing.
bool OpeningLeadSuitVoidRules(bool&) { return false; }

} // namespace kestrix
