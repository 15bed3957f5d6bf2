// CurSeat's A-Q on top over partner's three small cards.
#pragma once

namespace kestrix {

// The first suit, nothing of it played, where CurSeat's top two cards are
// the ace and the queen and partner holds exactly three cards topped below
// the ten: ChosenSuit := it, true. CurSuit untouched.
bool FindAQOverPartnerThreeSmall();

} // namespace kestrix
