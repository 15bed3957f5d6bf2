#include "play/notrump/entries.h"

namespace kestrix {

// A suit both opponents are out of, 0 for none. Comes later; finds none.
i32 OppsOutSuit() { return 0; }

} // namespace kestrix
