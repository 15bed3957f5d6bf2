// CurSeat's ten or nine under partner's A-Q in ChosenSuit, short enough
// together that the tenace is led up to.
#pragma once

namespace kestrix {

// With CurSuit := ChosenSuit: partner's top cards are the ace and the
// queen, and either CurSeat's top card is the ten with partner's counted
// length and BidSeat's held length below nine together, or CurSeat's top
// card is the nine, the card that won the last trick was CurSeat's own ten
// of the suit and the two lengths come to seven or fewer. CurSuit restored.
bool ChosenSuitTenNineUnderLead();

} // namespace kestrix
