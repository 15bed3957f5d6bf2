// A suit to finesse toward partner's honours.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first fresh suit where partner holds three or more with the king
// second and the jack third, CurSeat two or more, and the queen is out
// (while the side's trumps are under ten): CurSuit is left on it.
bool FindPartnerAKJSuitQueenOut();

} // namespace kestrix
