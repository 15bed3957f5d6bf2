// The extra third-hand rules' test of a contract trick in dummy's king suit.
#include "play/third_fourth/third_hand_extra.h"

namespace kestrix {

// Not built yet: never holds.
bool ContractTrickInKingSuit() { return false; }

} // namespace kestrix
