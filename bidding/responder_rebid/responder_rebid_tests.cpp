#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The responder's rebid tests come with its rules: none holds yet.
bool HasAKQJOtherSuit() { return false; }
WideChar StopperShowStrain() { return '0'; }

} // namespace kestrix
