#include "bidding/late_rounds/round7_decider_frame.h"

namespace kestrix::late_rounds {

// The round-seven rules for two-bid auctions and forcing sequences come later; until then none fires.
bool Round7TwoBidAndForcingSequenceRules(Round7Frame&) { return false; }

} // namespace kestrix::late_rounds
