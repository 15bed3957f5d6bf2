// Calls of the competitive rules that the advancer's answer to partner's
// overcall hands a situation to; each makes the call itself.
#pragma once

#include "core/state.h"

namespace kestrix {

// The cue bid of the opponents' last suit at the cheapest level, fixed, with
// the side's call flag (and the agreed strain when partner's major or
// notrump faces their minor); the side's second bid is stored.
void CueBidOppSuit();
// The answer to partner's two-suited call (an unusual notrump, a Michaels or
// top-and-bottom cue bid): the longer of the suits the call shows, at the
// cheapest level, with the side's second bid stored; a pass (PassChosenF)
// when no such suit can be named.
void AnswerTwoSuitedOvercall(WideChar& strain);
// Raises partner's last strain (recorded as agreed) by strength: an ace ask
// with a major, a slam-going hand and shortness in the opening suit; five of
// a minor with 13; four with 10; the cheapest level with 7 over a two-level
// contract or a lower three-level one. Otherwise NoCall and no call.
void RaiseToGameOrPass(bool& noCall, WideChar& strain);

} // namespace kestrix
