#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// A side suit to lead for partner to ruff: ChosenSuit (written on failure too). To be built.
bool FindRuffLeadForPartner() { return false; }

} // namespace kestrix
