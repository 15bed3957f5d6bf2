// A side suit where partner holds one low card.
#pragma once

namespace kestrix {

// The first suit other than trumps where partner of CurSeat holds exactly
// one card, below the ten, CurSeat's top is not the master, and the suit
// is still live: in notrump or with the trumps all accounted for, the side
// and the played cards do not make all thirteen; in a suit contract
// otherwise, fewer than eight have been played or no opponent has shown
// out. Found: CurSuit is that suit and CurCardIdx 1. Not found: CurSuit
// restored.
bool PartnerLowSingletonSuit();

} // namespace kestrix
