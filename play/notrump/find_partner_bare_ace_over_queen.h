// Partner's bare ace in a suit where CurSeat holds the queen second.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit in which CurSeat's second card is the queen and partner
// holds the ace alone; 0 when none. Writes nothing.
i32 FindPartnerBareAceOverQueen();

} // namespace kestrix
