// Small tests of the side's short suits, the trumps seen and the
// opponents' bidding that dummy's late third-hand rules ask.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first non-trump suit in which partner holds exactly three cards headed
// by the king and CurSeat three or more with its first two below the jack:
// ChosenSuit := it. CurSuit is not moved.
bool FindPartnerKxxOverSmallSuit();
// The first non-trump suit CurSeat holds with every card below the ten,
// where either partner's top is the ten or higher over a second card below
// it, CurSeat holds two or more and fewer than four of the five highest
// trumps played are the ten or higher; or partner holds only cards below the
// ten and fewer than five such trumps have been played: ChosenSuit := it.
bool FindSmallCardSideSuit();
// The opponents' first bid was made by CurSeat's right-hand opponent, and
// the same player bid the same strain again as their second bid.
bool RhoOpenedAndRebidSuit();
// The trumps of the ten or higher among partner's five highest trumps and
// among the five highest trumps played do not add up to five.
bool TrumpHonoursNotAllSeen();

} // namespace kestrix
