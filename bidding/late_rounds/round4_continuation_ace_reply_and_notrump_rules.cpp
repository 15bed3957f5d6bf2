// The round-four continuation's last suit-contract rules: the replies to
// partner's ace ask, the notrump rebids and the Stayman-with-clubs
// sequences.
#include "bidding/late_rounds/round4_continuation_frame.h"

namespace kestrix::late_rounds {

// Empty until its rules are built: it decides nothing yet.
void Round4ContinuationAceReplyAndNotrumpRules(Round4ContinuationFrame& /*f*/) {}

} // namespace kestrix::late_rounds
