// With two suits left: plan the other one when it runs.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// For CurSeat's two suits: T is `a` unless it is ChosenSuit, else `b`; n is
// BidSeat's counted length of T. True when the side lacks T's master,
// CurSeat holds n or more cards of the other suit, partner holds none of T,
// the opponents hold fewer than n cards of T, one trick less than n still
// does not beat the contract, and (T being `a`) partner has no entry; then
// T becomes ChosenSuit and the plan (PlanSuits[0], the side's mark,
// PlanActiveF) with CurSuit left on it. Otherwise CurSuit and ChosenSuit
// are put back.
bool PlanOtherOfTwoSuits(i32 a, i32 b);

} // namespace kestrix
