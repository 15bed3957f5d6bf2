// The partnership's fifth and later calls: opener's third call, the
// sixth call and the rounds after it.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "core/state.h"

namespace kestrix {

void Round6Decider();

// The fallback deciders of the fifth call and of the later constructive
// rounds: each makes its call when it decides and leaves its strain in
// `strain` ('b' when it made none).
void Round4FallbackDecider(WideChar& strain);
void LateRoundFallbackDecider(WideChar& strain);

// Signs off, cue-bids or asks for aces after partner's splinter, or asks
// for a pass.
void AnswerSplinter(bool& decided, bool& passNowF, WideChar& strain);

void Round4Decider();
// The answer to partner's help-suit game try: writes the level and returns
// the strain ('b' none).
WideChar HelpSuitTryAnswer();

// The sixth call (round 5); the flag is the decider's own, set before use.
void LateAuctionCall(bool& flag);

// The responder's next call after partner's reverse: chooses the call and
// writes its level, and leaves `strain` 'b' when it chooses none (its
// callers make the call).
void NewSuitResponseSubDecider(WideChar& strain);
void Round7Decider();
void Round8Decider();
void Round9Decider();
void Round10PlusDecider();

} // namespace kestrix
