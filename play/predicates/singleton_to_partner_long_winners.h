// The leader's side singleton under partner's long winning suit.
#pragma once

namespace kestrix {

// Partner is void in a side suit, and CurSeat's first side singleton
// (ChosenSuit := it) is not the master while partner's top card there is
// a sure winner with six or more cards of it. ChosenSuit restored when
// false.
bool SingletonToPartnerLongWinners();

} // namespace kestrix
