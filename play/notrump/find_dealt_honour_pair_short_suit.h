// A dealt honour doubleton in a short fit of the side's top honours.
#pragma once

namespace kestrix {

// The first suit of which the side was dealt three of the ace, king and
// queen, CurSeat was dealt exactly two cards with the queen or higher
// second, the two hands together count five or more and the suit is not
// marked long for the side: ChosenSuit, LeadPlan.DeclSuit := it,
// LeadPlan.DeclSeat := CurSeat, true. CurSuit restored.
bool FindDealtHonourPairShortSuit();

} // namespace kestrix
