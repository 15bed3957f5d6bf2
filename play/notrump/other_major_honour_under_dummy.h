// In the major other than the last trick's suit: CurSeat holds exactly three
// headed by the queen or better over the jack or lower, its top below
// dummy's, and dummy exactly three with the eight or lower second. When so
// the suit becomes ChosenSuit, the defenders' plan suit and lead plan
// (marked). CurSuit is put back.
#pragma once

#include "core/state.h"

namespace kestrix {

bool OtherMajorHonourUnderDummy();

} // namespace kestrix
