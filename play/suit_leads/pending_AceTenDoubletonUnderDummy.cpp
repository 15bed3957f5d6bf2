#include "play/suit_leads/auxiliary_lead_finders.h"

namespace kestrix {

// Built with the lead vocabulary's services; until then it finds no such doubleton.
i32 AceTenDoubletonUnderDummy() { return 0; }

} // namespace kestrix
