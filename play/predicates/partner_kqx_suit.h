// Partner's king-queen holdings, for leads and plays toward them.
#pragma once

namespace kestrix {

// The first suit, spades to diamonds and trumps among them, where CurSeat's
// partner holds the king and queen on top and at least one more card:
// ChosenSuit.
bool FindPartnerKQxSuit();

} // namespace kestrix
