// Suits where partner's A-K-J sits over CurSeat's holding with the queen
// out or nothing yet played.
#pragma once

namespace kestrix {

// The first suit (trumps included) of a seven- or eight-card combined fit
// in which CurSeat's partner holds the king and the jack as its second and
// third cards, CurSeat holds at most two cards and nothing has been played;
// ChosenSuit := it. CurSuit is not moved.
bool FindPartnerAKJShortFit();

// While the side holds fewer than ten trumps: the first suit (trumps
// included) where partner holds three or more with the king second and the
// jack third, CurSeat two or more, nothing has been played and the
// opponents hold the queen. CurSuit is left on that suit (put back when
// there is none); ChosenSuit is not written.
bool FindPartnerAKJSuit();

} // namespace kestrix
