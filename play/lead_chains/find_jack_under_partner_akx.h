// The first suit (trumps included) where partner holds exactly three cards
// with the king second and CurSeat at most three headed by the jack, the
// highest card played not the queen: ChosenSuit.
#pragma once

namespace kestrix {

bool FindJackUnderPartnerAKx();

} // namespace kestrix
