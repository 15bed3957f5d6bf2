// The rule sets of auctions begun with a two-level opening: the answer to a
// weak or a strong two, the opener's rebid, the fourth call and the late
// calls. The deciders of the later rounds call them. Each follows the
// decision-routine pattern: it leaves a bid in NewLevel and the strain with
// the decided flag set, or chooses a pass with PassChosenF, or makes its
// call itself (doubles, ace asks and the like), as each says.
#pragma once

#include "core/state.h"

namespace kestrix {

// 5NT, the grand slam force in partner's suit.
void BidGrandSlamForce(bool& decided, WideChar& strain);

// The opener's rebid once partner has answered the strong two, `stops`
// being the unbid suits the hand stops. May leave nothing decided; a pass
// sets PassChosenF, and the ace asks decide through StartAceAsk.
void StrongTwoOpenerRebid(i32 stops, bool& done, WideChar& strain);

// The later calls of an auction the side began with a two-level opening (a
// strong two, a weak two or a Benjamin 2C). Makes one call (bid, pass or
// double), or sets PassChosenF and makes none for the caller to pass.
void BidAfterTwoOpening();

} // namespace kestrix
