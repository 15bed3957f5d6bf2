// Both the dummy's and the leader's top cards of CurSuit are below the jack.
#pragma once

namespace kestrix {

// True, with ChosenSuit := CurSuit, when the dummy's and CurSeat's top
// cards of CurSuit are both below the jack (an empty holding counts as low).
bool CurSuitBothBelowJack();

} // namespace kestrix
