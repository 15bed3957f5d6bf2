// Tests the trump-drawing chain's long-trump rules read: whether the side's
// top trumps can draw the opponents' trumps, whether the side holds the ace,
// king and queen of trumps, and partner's bare honour opposite the leader's
// length.
#pragma once

#include "core/state.h"

namespace kestrix {

// With CurSuit on the trumps (restored after): the leader and partner hold
// at least as many trumps as the opponents have left, and their top trumps
// draw them: one out; two out, with the leader's master trump beside a
// second top winner or partner's sure winner, or partner's two top winners;
// three out, with the leader's master, a second top winner and partner's
// sure winner, or three top winners in the leader's hand, or partner's two
// top winners with its third trump next below its second. Another rule of
// the same name counts the trumps out differently; this one is qualified by
// the tops it reads.
bool CanDrawOppTrumpsByTops();

// The leader and partner hold the ace, king and queen of trumps between
// them: exactly three of the six top trumps of the two hands are the queen
// or higher.
bool SideHoldsTrumpAKQ();

// The first side suit where partner holds a single card, the king or ace,
// and the leader three or more headed by the king or ace with the second
// below the jack; the combined count is 6 or less and the side was not dealt
// three of the ace, king and queen. ChosenSuit := it; CurSuit restored.
bool FindPartnerBareHonourSuit();

} // namespace kestrix
