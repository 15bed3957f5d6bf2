#include "play/notrump/safety_choosers.h"

namespace kestrix {

// Stand-in until the safety-play suit choosers are built: finds no suit.
bool PlanUnblockAKDoubleton() { return false; }

} // namespace kestrix
