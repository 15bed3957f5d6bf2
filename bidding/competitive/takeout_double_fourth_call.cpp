#include "bidding/competitive/entries.h"

namespace kestrix {

// The later calls after a takeout double come later: it records nothing yet.
void TkOutDblFourthCall() {}

} // namespace kestrix
