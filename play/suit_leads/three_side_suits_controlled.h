// Whether the three side suits are under control for a crossruff or a slam:
// two held by their master or a shortness, and a third by a finesse toward
// partner or touching tops with the master.
#pragma once

namespace kestrix {

// With nine or more trumps together and two or more in each hand. CurSuit
// and NotedSuit are left on the trump suit.
bool ThreeSideSuitsControlled();

} // namespace kestrix
