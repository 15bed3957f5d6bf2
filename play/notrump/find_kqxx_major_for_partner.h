// The first major but the opening suit, untouched, where CurSeat was dealt
// exactly four with the queen second and no ace, dummy's top is not the
// ace and dummy holds at most four: ChosenSuit, and the defenders' lead
// plan names partner there.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindKQxxMajorForPartner();

} // namespace kestrix
