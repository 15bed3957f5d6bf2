// Whether CurSeat's singleton in the dummy's long suit is worth a plan.
#pragma once

namespace kestrix {

// Partner holds two or more cards of CurSuit and CurSeat exactly one card
// of the dummy's longest suit at the start of play, that suit marked long
// for the side: it becomes the plan suit. CurSuit restored.
bool SingletonInDummyLongSuit();

} // namespace kestrix
