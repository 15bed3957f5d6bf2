#include "bidding/late_rounds/entries.h"

namespace kestrix {

// Stand-in until the round-four continuation is built.
void Round4Continuation(bool& /*decided*/) {}

} // namespace kestrix
