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

} // namespace kestrix
