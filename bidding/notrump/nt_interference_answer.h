// Responder's answer to the opponents' conventional call over partner's
// 1NT.
#pragma once

#include "core/state.h"

namespace kestrix {

// Reads the suit their call showed under their defence, then answers it.
// With Done set either a double has been made here, or Strain and
// Auction.NewLevel hold the bid for the caller to make; NoBid is set when
// the weak hand's major cannot be bid at the cheapest level. Done stays
// clear when nothing fits.
void AnswerNTInterference(bool& done, bool& noBid, WideChar& strain);

} // namespace kestrix
