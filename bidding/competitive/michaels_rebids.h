// The opener's rebid when an opponent made a Michaels cue bid over the
// side's opening: over a minor and over a major. Each builds a call
// (Decided, Strain, Auction.NewLevel) or asks for a pass (PassWanted);
// a double or an ace ask is made inside.
#pragma once

#include "core/state.h"

namespace kestrix {

// The advancer's later calls after answering partner's Michaels cue bid
// (ContinueAdvancingMichaels) are declared with the family's entries.
// The opening side's fourth call after an opposing Michaels cue bid, over a
// major opening and over a minor one (the latter expects Strain 'b' and
// leaves PassWanted as it came).
void FourthCallOverMichaelsMajor(bool& decided, bool& passWanted, WideChar& strain);
void FourthCallOverMichaelsMinor(bool& decided, bool& passWanted, WideChar& strain);
// The late calls: the advancer's major after partner's four-level answer to
// 2NT, and the Michaels bidder's third call.
void PickMajorAfterFourLevelAnswer(bool& decided, bool& passWanted, WideChar& strain);
void MichaelsBidderThirdCall(bool& decided, bool& passWanted, WideChar& strain);

} // namespace kestrix
