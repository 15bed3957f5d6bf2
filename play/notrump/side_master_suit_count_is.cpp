#include "play/notrump/side_master_suit_count_is.h"

#include "play/predicates/lead_suit_finders.h"

namespace kestrix {

bool SideMasterSuitCountIs(i32 n) { return CountSideMasterSuits(false) == n; }

} // namespace kestrix
