// Whether a seat down to two suits keeps its side's long suit worth
// holding on to.
#pragma once

namespace kestrix {

// CurSeat holds cards of exactly two suits; the first of them that carries
// the side's long-suit mark (the other when the first does not) is held by
// partner too, and there CurSeat holds the master or the opponents cannot
// yet defeat the contract with one more trick. CurSuit restored.
bool LongSuitAmongTwoHeld();

} // namespace kestrix
