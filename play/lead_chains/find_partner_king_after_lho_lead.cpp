#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// Partner's king in a suit the leader holds after the left-hand opponent led it: ChosenSuit. To be built.
bool FindPartnerKingAfterLhoLead() { return false; }

} // namespace kestrix
