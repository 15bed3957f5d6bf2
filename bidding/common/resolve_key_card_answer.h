// The key cards partner's answer to the side's key-card ask shows, read
// from the answer's step and this hand's own key cards.
#pragma once

#include "core/state.h"

namespace kestrix {

// The hand's key cards are its aces and the king of the agreed strain held
// first or second. Step 0 (five clubs): 3 after partner's notrump opening
// with at most one ace here, else 0 with three or more key cards here and 3
// otherwise. Step 1 (five diamonds): 4 after partner's notrump opening with
// at most two aces here, else 1 with exactly four key cards here and 4
// otherwise. Step 2 (five of a major): 2. Step 5 (six clubs): 5. Any other
// step, or no answer: -1, which no rule reads as a count. The step is the
// one the last key-card answer recorded (KeycardStep).
i32 PartnerKeyCards();

} // namespace kestrix
