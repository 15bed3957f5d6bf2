// CurSeat's K-J in CurSuit after the ace fell.
#pragma once

namespace kestrix {

// In CurSuit: CurSeat's top two cards are the king and the jack, the
// opponents hold the queen and the ten, and the highest played card is the
// ace.
bool KingJackAfterAcePlayed();

} // namespace kestrix
