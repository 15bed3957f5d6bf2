// A side singleton the leader can lead for partner to ruff later.
#pragma once

namespace kestrix {

// CurSeat's first side singleton (ChosenSuit := that suit) where the side
// lacks the master, the dummy started with fewer than four trumps, the side
// holds nine or more trumps and partner three or more cards of the suit.
// CurSuit restored.
bool SingletonLeadForRuff();

} // namespace kestrix
