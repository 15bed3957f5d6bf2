#include "bidding/competitive/takeout_double_tests.h"

namespace kestrix {

// Stand-in until the best-unshown-suit search is built: no suit qualifies.
WideChar BestUnshownSuit() { return 'b'; }

} // namespace kestrix
