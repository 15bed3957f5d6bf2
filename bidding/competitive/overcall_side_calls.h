// Calls around an overcall: the advancer's better unbid suit, cue bid and
// raise of partner's overcall, the stoppers a notrump call needs outside
// the side's suits, responder's call over an opposing 1NT overcall, and
// the notrump opener's strain after responder has shown a suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// The cue bid of the opponents' last suit at the cheapest level.
void AdvancerCueBid();
// A raise of partner's overcall by the points, or an ace ask; NoBid when
// the hand is too weak for the level (no call made).
void RaisePartnersOvercall(bool& noBid, WideChar& strain);
// The suits outside the side's first and last suits that a notrump call
// needs stopped (Needed, unless Skip) and how many the hand stops.
void CountStopsOutsideSideSuits(bool skip, i32& needed, i32& stopped);
// The notrump opener's strain after responder showed a suit ('b' none).
WideChar ChooseNTOpenerStrain();
bool StopsOtherMajorAndMinor();

} // namespace kestrix
