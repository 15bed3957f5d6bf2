// CurSeat's two top honours in a suit where partner holds a single honour.
#pragma once

namespace kestrix {

// The first suit other than trumps in which CurSeat holds three or more
// cards with its top two the queen or higher, partner holds exactly one
// card, the queen or higher, and fewer than six cards have been played; in
// a suit contract with the trumps not all accounted for, a suit an
// opponent has shown out of is passed over. ChosenSuit := it, true.
// CurSuit restored.
bool FindTwoHonourSuitPartnerSingleHonour();

} // namespace kestrix
