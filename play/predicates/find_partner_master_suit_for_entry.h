// The first suit other than trumps where partner's top card is the master
// or the ace: the declaring side's lead plan names partner and that suit.
// SavedSeat := CurSeat. CurSuit is left on the suit found (diamonds when
// none), as its caller expects.
#pragma once

namespace kestrix {

bool FindPartnerMasterSuitForEntry();

} // namespace kestrix
