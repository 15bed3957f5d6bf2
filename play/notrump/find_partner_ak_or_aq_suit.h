// Partner's suit headed by the ace with the king or queen second.
#pragma once

namespace kestrix {

// The first suit in which partner's top card is the ace and its second the
// king or the queen: ChosenSuit := it, ChosenCardIdx := 1 (CurSeat's top
// card there, when it holds one).
bool FindPartnerAKOrAQSuit();

} // namespace kestrix
