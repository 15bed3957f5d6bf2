// A singleton that is the only way to partner: the first side suit where
// CurSeat holds one card and partner two or more, no opponent is out of it
// while trumps are still out, CurSeat's card is the master or partner's
// top is a winner touching it, and partner has no other entry. ChosenSuit
// := it; when none, ChosenSuit is left on the last singleton suit tried.
// Asks TrumpsAllAccounted first (which may unmark the trumps as the
// side's long suit). CurSuit comes back as it was.
#pragma once

namespace kestrix {

bool SingletonIsPartnerOnlyEntry();

} // namespace kestrix
