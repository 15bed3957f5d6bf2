#include "play/third_hand/entries.h"

namespace kestrix {

// Stand-in until the defender's notrump lead finder of length over the dummy's low cards is built: no suit found.
bool FindLengthOverDummyLowSuit(i32) { return false; }

} // namespace kestrix
