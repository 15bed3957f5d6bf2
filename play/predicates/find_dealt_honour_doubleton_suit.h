// An honour doubleton of the dealt hand in a strong seven-card fit.
#pragma once

namespace kestrix {

// The first suit where the dealt hand held exactly two cards with the jack
// or higher second, CurSeat still holds a card of it, the side was dealt
// three or more of its ace, king and queen, the side holds seven or more
// cards together, and a lead toward partner's winner is there
// (LeadToPartnerWinnerSuit): ChosenSuit := it. CurSuit restored.
bool FindDealtHonourDoubletonSuit();

} // namespace kestrix
