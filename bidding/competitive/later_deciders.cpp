#include "bidding/competitive/later_deciders.h"

namespace kestrix {

// The Benjamin 2C opener's rebid by playing tricks comes later.
void RebidByPlayingTricks(bool&, WideChar&) {}
// The answer to the Benjamin 2C opener's rebid comes later.
void AnswerBenjaminRebid(bool&) {}

} // namespace kestrix
