// Partner's second singleton, beside its last side singleton.
#pragma once

#include "core/state.h"

namespace kestrix {

// When partner of CurSeat holds a singleton outside trumps, ChosenSuit :=
// the last such suit, and the answer is the last suit 1..4 other than that
// one where partner holds exactly one card (the trump suit counts here); 0
// when there is none or partner has no side singleton.
i32 SecondPartnerSingletonSuit();

} // namespace kestrix
