// The facts the lead dispatcher gathers for the declaring side's inline
// cascade, taken from the position a fixture has set up, so that a test can
// run one block of the cascade as the dispatcher runs it.
#pragma once

#include "play/predicates/lead_state.h"

namespace kestrix::test {

// The leader's facts as ChooseLeadCd computes them for the seat to play
// (CurSeat): partner, trumps, dummy, declarer or dummy, trumps drawn, the
// cards played, the suit led last, the side's first bid and the side's
// extra trumps.
TLeadFacts CascadeFacts();

} // namespace kestrix::test
