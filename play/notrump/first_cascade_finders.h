// Suit finders and tests of the declaring side's first notrump lead cascade.
#pragma once

namespace kestrix {

// The first suit where CurSeat holds the king or higher, the ten second and
// the six fifth, partner a doubleton headed by the king or higher over a
// card below the ten, eight cards together: ChosenSuit. CurSuit restored.
bool FindTenSecondEightFitSuit();
// In CurSuit partner holds at least as many cards as CurSeat's counted
// length, and partner's lowest card is below CurSeat's top card.
bool PartnerAtLeastAsLongBelowTop();

} // namespace kestrix
