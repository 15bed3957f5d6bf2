// The ace ask of the slam rules: Blackwood 4NT or Gerber 4C, with the asker
// recorded.
#pragma once

#include "core/state.h"

namespace kestrix {

// Builds the ace ask (Done, NewLevel '4', the strain) for the caller to bid.
void StartAceAsk(bool& done, WideChar& strain);

} // namespace kestrix
