// A live suit the side can no longer follow: both partners void in it, the
// opponents holding its master.
#pragma once

namespace kestrix {

// Some suit other than the declaring side's plan suit, with fewer than nine
// of its cards played, in which neither CurSeat nor its partner holds a
// card and the side does not hold the master. CurSuit restored.
bool BothVoidLiveSuit();

} // namespace kestrix
