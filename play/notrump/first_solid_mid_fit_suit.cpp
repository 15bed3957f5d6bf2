#include "play/notrump/entries.h"

namespace kestrix {

// The first suit marked among the side's four-honour suits, 0 for none. Comes later; finds none.
i32 FirstSolidMidFitSuit() { return 0; }

} // namespace kestrix
