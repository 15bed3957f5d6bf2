#include "bidding/late_rounds/entries.h"

namespace kestrix {

// The later rounds' rules come later: until then each of these records
// nothing and the auction loop passes for the seat.
void Round9Decider() {}
void Round10PlusDecider() {}

} // namespace kestrix
