// A card that reaches partner's winner, from outside the suit in hand.
#pragma once

namespace kestrix {

// Over the suits other than CurSuit that are the side's long suits or a
// solid middle fit: the first where partner's top card wins and the low or
// top card there is chosen; failing that, the lowest card of a suit that
// leads to partner (not ChosenSuit). True when a card was chosen
// (ChosenSuit, ChosenCardIdx). CurSuit restored.
bool LeadToPartnerWinnerSuit();

} // namespace kestrix
