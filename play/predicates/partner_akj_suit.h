// A suit where partner's A-K-J sits over the leader's short holding.
#pragma once

namespace kestrix {

// The first suit (trumps included) of a seven- or eight-card combined fit
// in which CurSeat's partner holds the king and the jack as its second and
// third cards, CurSeat holds at most two cards and nothing has been played;
// ChosenSuit := it. CurSuit is not moved.
bool FindPartnerAKJSuitUnplayed();

} // namespace kestrix
