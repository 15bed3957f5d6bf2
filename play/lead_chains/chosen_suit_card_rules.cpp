#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The card to lead in ChosenSuit, which may hand over to the trump-drawing chain or the later lead rules; to be built.
void ChosenSuitCardRules(bool&, TLeadFacts&) {}

} // namespace kestrix
