// CurSeat is down to trumps and one other suit while trumps are still out.
#pragma once

namespace kestrix {

// Trumps are not all accounted for and CurSeat holds cards of exactly two
// suits, one of them trumps.
bool TwoSuiterWithTrumps();

} // namespace kestrix
