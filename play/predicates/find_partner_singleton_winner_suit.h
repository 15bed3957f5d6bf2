// Over the suits other than trumps, the last that qualifies: partner's
// singleton is a sure winner, CurSeat holds two or more with its top the
// master or one rank from partner's card, and CurSeat holds the master of
// another suit; in a suit contract with trumps out, a suit an opponent is
// out of is passed over. ChosenSuit := it. CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindPartnerSingletonWinnerSuit();

} // namespace kestrix
