#include "bidding/late_rounds/round4_extra_frame.h"

namespace kestrix::late_rounds {

// Comes with the later late-round rules.
void Round4ExtraSlamTryRules(Round4ExtraFrame&) {}

} // namespace kestrix::late_rounds
