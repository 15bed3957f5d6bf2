// Hand tests of the notrump rules that the opening rules share.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit (S, H, C, D) headed A-K-Q-J or A-K-Q-10; 'b' when none.
WideChar FindSolidAKQSuit();
// A doubleton too weak for notrump: headed by the jack or lower, or an honour
// doubleton (A-Q, A-J, K-Q, K-J, Q-J) below the range's total-point limit.
bool HasWeakDoubletonForNT();

} // namespace kestrix
