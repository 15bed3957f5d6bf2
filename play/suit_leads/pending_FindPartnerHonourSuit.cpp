#include "play/suit_leads/auxiliary_lead_finders.h"

namespace kestrix {

// Built with the lead vocabulary's services; until then it finds no suit.
i32 FindPartnerHonourSuit() { return 0; }

} // namespace kestrix
