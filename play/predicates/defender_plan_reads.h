// A read the defender's third-hand rules ask about the defence as a whole:
// the first suit in which the seat to play can win tricks, recorded as the
// declaring-side half of the lead plan. Whether the defenders are out of
// trumps is read from the defence services.
#pragma once

#include "core/state.h"
#include "play/predicates/defence_services.h"

namespace kestrix {

// The first suit (spades to diamonds), other than the suit led, that
// CurSeat holds and can win tricks in: LeadPlan's DeclSeat := CurSeat,
// DeclSuit := it, DeclMark cleared, and true. CurSuit is put back.
bool PlanFirstWinningSuit();

} // namespace kestrix
