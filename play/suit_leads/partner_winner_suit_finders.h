// Suits in which partner's top card wins and the leader can lead.
#pragma once

namespace kestrix {

// The first suit in which the left-hand opponent has not shown out, not
// both opponents have, an opponent has, CurSeat holds cards, the side and
// the cards played do not account for all four honours, and partner's top
// card is a sure winner; ChosenSuit := it. CurSuit is kept.
bool FindSuitRhoShowedOutPartnerWins();

} // namespace kestrix
