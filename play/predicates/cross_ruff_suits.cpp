#include "play/predicates/suit_contract_lead_services.h"

namespace kestrix {

// The search for a suit each hand of the side ruffs is not shared with the
// lead rules yet; until it is, it finds none.
bool FindCrossRuffSuits() { return false; }

} // namespace kestrix
