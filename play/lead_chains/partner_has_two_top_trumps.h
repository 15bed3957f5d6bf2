// Whether partner's top trump is the master and its two top trumps win.
#pragma once

namespace kestrix {

// CurSeat and CurSuit are restored.
bool PartnerHasTwoTopTrumps();

} // namespace kestrix
