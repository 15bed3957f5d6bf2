// A side suit to plan for the declaring side: CurSeat's king second over
// a long holding the partner is void in, the rest of the side suits safe.
#pragma once

namespace kestrix {

// True for the first side suit, not marked long for CurSeat's side, in
// which CurSeat holds four or more cards headed by a king second and a ten
// or better third, the partner is void, six or more cards have gone and no
// opponent has shown out, while in every other side suit CurSeat holds the
// master, is void, or the partner's top card is a sure winner. The suit
// becomes the declaring side's planned suit; CurSuit restored.
bool FindKingSideSuitToPlan();

} // namespace kestrix
