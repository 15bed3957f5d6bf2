// The first suit other than CurSuit that CurSeat holds and that was marked
// at the start of play as a five- or six-card fit with the four top
// honours; ChosenSuit := it. CurSuit comes back as it was.
#pragma once

namespace kestrix {

bool FindSolidMidFitSuitOther();

} // namespace kestrix
