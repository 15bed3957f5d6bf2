// Choosing the suit in which CurSeat cashes its master card now: the
// suits of CurSeat's masters sorted by partner's holding, the suits where
// the side would lose tricks counted, and a fixed list of final rules.
#pragma once

#include "core/state.h"

namespace kestrix {

// ChosenSuit := the suit to cash; with `countLoneTrump` a singleton trump
// of CurSeat counts as a loser. CurSuit is as it was on every return.
bool ChooseCashingSuit(bool countLoneTrump);
// With a finesse toward partner in CurSuit and the card at CurCardIdx not
// the top, a master elsewhere is cashed first. CurSuit restored.
bool CashElsewhereBeforeFinesse();

} // namespace kestrix
