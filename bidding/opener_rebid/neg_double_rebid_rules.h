// The rebid in a strain the negative-double rebid has chosen.
#pragma once

#include "core/state.h"

namespace kestrix {

// Settles the rebid in `strain` after partner's negative double: clears the
// pass request, then decides a call (Auction.NewLevel, strain, decided), asks
// for a pass (passNowF) or doubles (doubleMadeF for a penalty double,
// ResponsiveDblAlert for a responsive one). When nothing has decided at its
// end it asks for a pass.
void NegDoubleRebidRules(bool& decided, bool& passNowF, bool& doubleMadeF, WideChar& strain);

} // namespace kestrix
