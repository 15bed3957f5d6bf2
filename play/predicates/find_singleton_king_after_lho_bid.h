// A side singleton king of CurSeat's after the left-hand opponent opened
// the opponents' bidding.
#pragma once

namespace kestrix {

// When the opponents' first call came from the left-hand opponent of the
// seat to act and CurSeat's first side singleton (ChosenSuit) is the king,
// with no card of that suit played and partner's top card there below the
// king: CurSuit := that suit, true. Otherwise CurSuit is left alone (the
// singleton, if any, stays in ChosenSuit).
bool FindSingletonKingAfterLhoBid();

} // namespace kestrix
