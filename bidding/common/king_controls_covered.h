// Whether the hand covers with kings the suits whose second-round control
// is still to be shown.
#pragma once

namespace kestrix {

// True when every suit other than the agreed one not yet cue-bid for its
// ace holds the king as its first or second card; false when no such suit
// is left: the test looks only at suits still open, and with none there is
// nothing it has checked.
bool KingControlsCovered();

} // namespace kestrix
