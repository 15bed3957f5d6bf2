// The later items of the notrump responder's five-card-suit group: the
// second call after a completed transfer and the answers over high
// opposing bids. Shared by the group's two source files.
#pragma once

#include "bidding/notrump/nt_responder.h"

namespace kestrix::ntr {

// The rest of the group, after the first choices; the first that holds
// acts. Returns Done when one made the call itself, else ClosingRules.
At LaterFiveCardItems();

} // namespace kestrix::ntr
