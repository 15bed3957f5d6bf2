// The answer to partner's ace ask after the opponents bid over it (DOPI).
#pragma once

#include "core/state.h"

namespace kestrix {

// By the aces (recorded as shown): none or four double (the double is made
// here), one passes (PassChosenF), two name the next suit above the
// opponents' bid, three two suits above, at the cheapest level. called is
// set when the double or the pass was chosen. The seat is recorded as the
// DOPI answerer.
void DOPIAnswer(WideChar& strain, bool& called);

} // namespace kestrix
