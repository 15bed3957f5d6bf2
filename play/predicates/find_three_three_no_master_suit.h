// CurSeat void in dummy's long suit, all of whose cards are dummy's or
// played: the first untouched suit dealt to CurSeat as three cards with the
// nine or higher second, dummy three with the nine or higher second, and the
// master out: ChosenSuit := it, its second card chosen, the plan lead marked.
// CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindThreeThreeNoMasterSuit();

} // namespace kestrix
