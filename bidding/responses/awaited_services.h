// Routines the responses call whose rules belong to the competitive first
// calls, still being built. Until they arrive each is an empty stand-in: it
// chooses nothing and makes no call.
#pragma once

#include "core/state.h"

namespace kestrix {

// The ace ask (Blackwood 4NT or Gerber 4C) for the caller to bid.
void StartAceAsk(bool& done, WideChar& strain);
// A four-card suit to show up the line over the side's (or, with
// useOppBid, the opponents') first bid; Done when it found one.
WideChar FourCardSuitToBid(bool useOppBid, bool& done);
// The overcall decider over the opponents' bidding; makes the call itself.
void DecideOvercall(i32 stopCount);

} // namespace kestrix
