// Tests and plans around the long suits of CurSeat's partner, and the top
// sequence of CurSeat's holding under a king still out.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit where CurSeat holds one or two cards and partner six or
// more headed by A-K-Q, nine or more together: ChosenSuit. CurSuit
// restored.
bool FindPartnerAKQLongSuit();
// Every suit where CurSeat holds one card and partner five or more headed
// by A-K-Q with the eight or better fourth, partner holding no sure winner
// in another suit but the suit led: the plan (the last such suit stands).
// CurSuit restored.
bool PlanPartnerAKQLongSuit();
// The first suit but CurSuit, seven cards together, where partner holds
// A-K-x with the nine or better and CurSeat's top is the nine or better,
// the queen and jack out: the finesse plan. CurSuit restored.
bool PlanFinesseAKNineSuit();
// CurSeat's top cards of CurSuit are J-T with the king and queen out, or
// the queen over the ten or better with the king out.
bool TopSequenceUnderKingOut();

} // namespace kestrix
