#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The rest of the nine-card trump fit block: drawing trumps or ruffing, and the last rules for nine trumps; to be built.
CascadeStep NineCardFitDrawOrRuff(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
