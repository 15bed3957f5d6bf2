#include "play/suit_leads/pending_lead_services.h"

namespace kestrix {

// Stand-in until the routine lands beside the other lead services.
bool SideTrumpsLessHandUnderThree() { return false; }

} // namespace kestrix
