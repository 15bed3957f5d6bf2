// The opener's rebid after partner's Drury answer.
#pragma once

#include "core/state.h"

namespace kestrix {

// Chooses the opener's call after partner's Drury 2C, or asks for a pass.
void DruryOpenerRebid(bool& decided, bool& passNowF, WideChar& strain);

} // namespace kestrix
