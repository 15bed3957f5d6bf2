#include "play/predicates/find_other_suit_dummy_nine_high.h"

#include "core/sides.h"
#include "play/predicates/find_suit_dummy_nine_high.h"

namespace kestrix {

bool FindOtherSuitDummyNineHigh() { return FindSuitDummyNineHigh(SideFirstBidSuit()); }

} // namespace kestrix
