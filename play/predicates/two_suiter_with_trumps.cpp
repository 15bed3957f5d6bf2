#include "play/predicates/two_suiter_with_trumps.h"

#include "core/play_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool TwoSuiterWithTrumps() { return !TrumpsAllAccounted() && HoldsTwoSuitsWithTrumps(); }

} // namespace kestrix
