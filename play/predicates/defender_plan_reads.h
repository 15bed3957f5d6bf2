// Two reads the defender's third-hand rules ask about the defence as a
// whole: whether the defenders are out of trumps, and the first suit in
// which the seat to play can win tricks, recorded as the declaring-side
// half of the lead plan.
#pragma once

#include "core/state.h"

namespace kestrix {

// The seat to play is a defender, CurSeat holds no trump and its partner
// has shown out of trumps.
bool DefendersOutOfTrumps();

// The first suit (spades to diamonds), other than the suit led, that
// CurSeat holds and can win tricks in: LeadPlan's DeclSeat := CurSeat,
// DeclSuit := it, DeclMark cleared, and true. CurSuit is put back.
bool PlanFirstWinningSuit();

} // namespace kestrix
