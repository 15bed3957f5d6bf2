// Suit choosers of the declaring side's safety plays that other lead rules
// call as well.
#pragma once

namespace kestrix {

// After a lead chosen toward partner's ace: the queen in its place when the
// holding calls for it (ChosenCardIdx := 1).
void PlayQueenTowardAce();

} // namespace kestrix
