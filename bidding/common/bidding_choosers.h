// Decision routines shared by the deciders of several rounds: the unbid
// suit to name, the strong two-level opening and the responder's first call.
#pragma once

#include "core/state.h"

namespace kestrix {

// A suit of four or more cards that the opponents have not bid and that is
// not `excluded`: NewLevel '1' and Strain, true; false with nothing written.
bool PickUnbidSuit(WideChar excluded, WideChar& strain);
// The strong two-level opening: NewLevel '2' and the strain; the caller bids.
void OpenStrongTwo(bool& done, WideChar& strain);
// The responder's call after partner's opening or overcall.
void RespondToOpeningBid(WideChar& strain, bool& done);

} // namespace kestrix
