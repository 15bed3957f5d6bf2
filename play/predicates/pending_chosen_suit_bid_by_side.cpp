#include "play/predicates/chosen_suit_bid_by_side.h"

namespace kestrix {

// Stand-in until the side's bid-suit test is built: no suit reads as bid.
i32 ChosenSuitBidBySide() { return 0; }

} // namespace kestrix
