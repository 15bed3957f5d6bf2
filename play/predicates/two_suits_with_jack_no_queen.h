// Two suits in which the side has the jack but not the queen.
#pragma once

namespace kestrix {

// A suit qualifies when the side was dealt two or more of its ace and king,
// the opponents hold its queen and the side still holds its jack, or when
// CurSeat or partner has played its jack. True when the first qualifying
// suit is joined by a second: another suit passing the first test with a
// combined count of 7 or more, or any suit (the first included) whose jack
// the side has played. CurSuit restored.
bool TwoSuitsWithJackNoQueen();

} // namespace kestrix
