// A cross-ruff pair: a side suit CurSeat is void in and the dummy holds
// four or more of, against another side suit the partner is void in and
// the side does not hold the master of.
#pragma once

namespace kestrix {

// True with ChosenSuit := the partner's void suit of the last such pair
// (a later void suit of CurSeat overrides an earlier find); CurSuit restored.
bool FindCrossVoidSuits();

} // namespace kestrix
