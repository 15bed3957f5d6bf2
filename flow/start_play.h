// The start of play after the auction: declarer and dummy, the contract
// shown, the per-deal analyses, the opening lead and the trick loop, all of
// which run inside StartPlay.
#pragma once

namespace kestrix {

// Plays the whole deal after the final pass; returns when the hand is over
// or a quit flag was raised.
void StartPlay();

} // namespace kestrix
