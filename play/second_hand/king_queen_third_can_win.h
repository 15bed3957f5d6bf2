// Whether CurSeat's K-Q-x of CurSuit should go up second hand.
#pragma once

namespace kestrix {

// CurSeat holds exactly three cards of CurSuit, the queen second and the
// third below the jack; the ace is out, the suit is not marked long for the
// side, the opponents need more than one further trick, partner's top card
// is not the jack and partner holds two or more; the winning card is the
// six or higher and below CurSeat's top card.
bool KingQueenThirdCanWin();

} // namespace kestrix
