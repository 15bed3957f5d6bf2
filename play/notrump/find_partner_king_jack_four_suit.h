// The first suit with seven cards between the hands at the start of play,
// its ace and queen out, partner holding four or more headed by the king
// with the jack second and CurSeat's third card the eight; ChosenSuit := it.
#pragma once

namespace kestrix {

bool FindPartnerKingJackFourSuit();

} // namespace kestrix
