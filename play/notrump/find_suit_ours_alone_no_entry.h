// A suit only CurSeat still holds, with no entry to partner outside it.
#pragma once

namespace kestrix {

// The first suit other than trumps where CurSeat holds a card, partner is
// void, no entry suit outside it reaches partner, and the opponents hold no
// card of it (or one, under CurSeat's master): ChosenSuit := it. CurSuit
// restored.
bool FindSuitOursAloneNoEntry();

} // namespace kestrix
