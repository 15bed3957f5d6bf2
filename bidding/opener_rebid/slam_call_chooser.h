// The next call of a side heading for slam: an ace ask, a control-showing
// cue bid, a penalty double, a sign-off in the agreed suit, or no call.
#pragma once

#include "core/state.h"

namespace kestrix {

// Builds the call (level in Auction.NewLevel, strain in `strain`) and leaves
// the making of it to the caller, except a penalty double, which is made at
// once (CallFlags[3] then marks it). `decided` is set on every return;
// `noSlamCall` tells the caller that no call was chosen.
void ChooseSlamCall(bool& decided, bool& noSlamCall, WideChar& strain);

} // namespace kestrix
