#include "play/suit_leads/pending_services.h"

namespace kestrix {

// The plan setter comes with the vocabulary's other plan services; finds nothing until then.
bool PlanDoubletonLedLast() { return false; }

} // namespace kestrix
