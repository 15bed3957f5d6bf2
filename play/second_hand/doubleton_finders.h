// Finders of a doubleton holding in the hands of the declaring side.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit where CurSeat (or its partner, with `usePartner`) holds
// exactly the ace and the queen: ChosenSuit.
bool FindAQDoubletonSuit(bool usePartner);

} // namespace kestrix
