// Tests of the suit-contract lead rules that other play rules share.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat holds trumps, the dummy's top trump outranks CurSeat's lowest
// trump, and the trumps are all accounted for, solid, or the dummy's top
// trump is the master.
bool DummyTopTrumpOverLowTrump();
// CurSeat holds the master of some suit (the trump suit skipped with the
// flag). CurSuit restored.
bool HasMasterInAnySuit(bool skipTrumps);

} // namespace kestrix
