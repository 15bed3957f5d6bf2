// Whether partner's winners lie in exactly one side suit.
#pragma once

namespace kestrix {

// A side suit counts when partner's top card there wins: the ace, or a
// lower honour down to the ten with every higher card played or held by
// partner and two or more cards behind it. In a suit contract with trumps
// out, a suit both opponents are out of does not count. CurSuit is left on
// the suit of the current trick's first card.
bool PartnerHasOneWinnerSuit();

} // namespace kestrix
