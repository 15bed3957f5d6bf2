#include "bidding/late_rounds/round4_decider_frame.h"

namespace kestrix::late_rounds {

// Stand-in until the round-four decider's later rule groups are built.
void Round4LaterGroups(Round4Frame& /*f*/) {}

} // namespace kestrix::late_rounds
