// A dealt honour doubleton in a suit the side holds the top honours of.
#pragma once

namespace kestrix {

// The first suit in which CurSeat was dealt exactly two cards with the jack
// or higher second and still holds a card, the side was dealt three of the
// ace, king and queen, the two hands together count seven or more, and a
// card to partner's winner can be found elsewhere
// (LeadToPartnerWinnerSuit): ChosenSuit := it, true. CurSuit restored.
bool FindDealtHonourDoubletonSuit();

} // namespace kestrix
