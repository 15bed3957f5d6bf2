#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// Partner's four to Q-J or J-10 over the leader's low doubleton: ChosenSuit. To be built.
bool FindPartnerSeqOverDoubleton() { return false; }

} // namespace kestrix
