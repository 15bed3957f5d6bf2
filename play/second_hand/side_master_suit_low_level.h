// Whether a side suit's master lets the declaring side keep its trumps.
#pragma once

namespace kestrix {

// Below the four level, some suit other than trumps where CurSeat's side
// holds the master, partner's second card is the nine or lower (or none)
// and at most eight cards have been played. CurSuit restored.
bool SideMasterSuitLowLevel();

} // namespace kestrix
