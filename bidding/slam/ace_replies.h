// The replies to partner's ace asks (Blackwood 4NT, Gerber 4C). Each writes
// the level and strain of the reply; the caller makes the call.
#pragma once

#include "core/state.h"

namespace kestrix {

// Five of a strain by the aces held: none or four 'c', one 'd', two 'h',
// three 's'.
void BlackwoodReply(WideChar& strain);

// Four of a strain by the aces held: none or four 'd', one 'h', two 's',
// three 't'.
void GerberReply(WideChar& strain);

} // namespace kestrix
