#include "play/lead_chains/declarer_lead_cascade.h"

namespace kestrix {

// The slam jump to the closing rules, cashing the sure tricks, the long suit with the ace out and the ruff-or-draw block; to be built.
CascadeStep SureTricksRuffOrDraw(bool&, TLeadFacts&) { return CascadeStep::Next; }

} // namespace kestrix
