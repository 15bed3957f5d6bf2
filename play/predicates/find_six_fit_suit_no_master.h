// The first suit other than trumps with six or more together, two or more
// in each hand, fewer than two played, partner's queen or higher on top or
// ten or higher second, and the master with the opponents: ChosenSuit := it.
// CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindSixFitSuitNoMaster();

} // namespace kestrix
