// The first suit where CurSeat holds exactly two cards headed by the king
// and partner two or more headed by the ace; ChosenSuit := it.
#pragma once

namespace kestrix {

bool FindKingDoubletonOppAceSuit();

} // namespace kestrix
