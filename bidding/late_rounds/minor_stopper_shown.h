// Partner's new suit after an agreed minor showed a stopper toward
// notrump.
#pragma once

namespace kestrix::late_rounds {

// With clubs agreed: partner's last call in diamonds, or in hearts while
// this hand stops diamonds. With diamonds agreed: partner's last call in
// hearts, or in spades while this hand stops hearts. False otherwise;
// CurSuit is left as it was.
bool MinorStopperShown();

} // namespace kestrix::late_rounds
