#include "bidding/later_rounds/later_round_deciders.h"

namespace kestrix {

// The rules of the fourth call come later.
void FourthCallDecider() {}

// The rules of the seventh call come later.
void Round6Decider() {}

} // namespace kestrix
