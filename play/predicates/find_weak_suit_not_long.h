// The first suit not marked long for the side where CurSeat's second card
// is below the king and partner's top card is below the jack with six or
// more cards between the hands, or below the queen with eight or more;
// ChosenSuit := it. CurSuit comes back as it was.
#pragma once

namespace kestrix {

bool FindWeakSuitNotLong();

} // namespace kestrix
