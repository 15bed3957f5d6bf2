// Whole-hand tests of the declaring side's winners: a winner of the side
// in the chosen suit.
#pragma once

namespace kestrix {

// CurSeat holds ChosenSuit and either its top card there is the master or
// partner's top card there is a sure winner. CurSuit restored.
bool ChosenSuitHasSideWinner();

} // namespace kestrix
