// Suits where partner's top cards carry the side's fit: an untouched fit
// of eight or more under partner's winner, and partner's ace-king-queen
// over the leader's nine with the jack out.
#pragma once

namespace kestrix {

// The first suit, trumps included, none of it played, of eight or more
// together with three or more in each hand, where partner's top card is a
// sure winner, CurSeat's top card is the ten or lower and partner's second
// card the ten or lower: ChosenSuit. CurSuit restored.
bool FindEightFitPartnerTopWins();

// The first side suit where partner holds the ace, king and queen on top
// with a fourth card, CurSeat's second card is the nine, the opponents
// hold the jack and the two hands hold fewer than eight together:
// ChosenSuit. CurSuit restored.
bool FindPartnerAKQNineJackOut();

} // namespace kestrix
