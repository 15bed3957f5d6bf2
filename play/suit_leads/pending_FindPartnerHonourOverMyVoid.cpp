#include "play/suit_leads/pending_services.h"

namespace kestrix {

// The finder comes with the vocabulary's other suit services; finds nothing until then.
bool FindPartnerHonourOverMyVoid() { return false; }

} // namespace kestrix
