// When CurSeat was dealt the queen as third card of a suit whose jack and
// ten are still out: the first other suit in which the side was dealt top
// honours, with seven or more cards between the hands and its jack out;
// ChosenSuit := it.
#pragma once

namespace kestrix {

bool FindQueenThirdAndOtherTopSuit();

} // namespace kestrix
