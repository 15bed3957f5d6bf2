// The key-card asker's next call once partner has answered.
#pragma once

#include "core/state.h"

namespace kestrix {

// Clears passWanted. With a strain agreed and partner's answer readable:
// all five key cards between the hands, seven of the agreed strain; four,
// six; fewer, a pass (passWanted) when the contract is already game in the
// agreed strain, else the agreed strain at the cheapest level. It writes
// the level and the strain and sets decided; the caller makes the call.
// With nothing agreed or an answer it cannot read it chooses nothing.
void KeyCardFollowUp(bool& decided, bool& passWanted, WideChar& strain);

} // namespace kestrix
