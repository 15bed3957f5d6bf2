#pragma once

namespace kestrix {

// CurSuit when the seat to play heads it with the king or ace and holds a
// second card (not trumps); else the first suit other than LongFitSuit and
// trumps it heads with the ace and a second card. ChosenSuit := the suit.
bool FindKingOrAceSuitWithSecond();

} // namespace kestrix
