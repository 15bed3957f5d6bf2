// The opener's rebid after the opponents have come in: over their overcall
// (and partner's negative double of it), or after their second bid.
#pragma once

#include "core/state.h"

namespace kestrix {

// Settles the rebid from the caller's candidate `strain`: a cue bid, a jump,
// notrump, a raise, the own suit (Auction.NewLevel, strain, decided), or a
// double made here: a penalty double sets `doubled`, a responsive double
// only raises its alert; neither sets `decided`. `noCall` is cleared on
// entry and set when no call was found (the first step may set it while a
// later one still decides). The caller makes the chosen call and finishes a
// double.
void OpenerRebidOverInterference(bool& decided, bool& noCall, bool& doubled, WideChar& strain);

// Notrump at the cheapest level: decides.
void MakeNoTrumpCall(bool& decided, WideChar& strain);

} // namespace kestrix
