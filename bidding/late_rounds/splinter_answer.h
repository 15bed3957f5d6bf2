// The answer to partner's splinter bid.
#pragma once

#include "core/state.h"

namespace kestrix {

// Signs off, cue-bids or asks for aces after partner's splinter, or asks
// for a pass.
void AnswerSplinter(bool& decided, bool& passNowF, WideChar& strain);

} // namespace kestrix
