// Services of the notrump rules that the responses read.
#pragma once

#include "core/state.h"

namespace kestrix {

// A long, good major by playing strength: NewLevel '4' (seven cards) or '3'
// (six), within losing-trick limits by the vulnerability; true when it set
// a level.
bool LongMajorJumpLevel();
// The opponents opened in notrump and have an overcaller, or, without one,
// a transfer is pending and not yet answered.
bool OppNTWithOvercallOrTransfer();
// The advancer's answer to partner's Michaels cue bid after an enemy
// splinter. Its rules come with the notrump auctions: until then it
// decides nothing.
void MichaelsAnswerAfterSplinter(bool& done, WideChar& strain);

} // namespace kestrix
