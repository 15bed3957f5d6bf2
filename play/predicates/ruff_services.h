// Tests the ruffing rules ask of the side's trumps and side suits. Each
// reads CurSeat (and CurSuit where it says) and restores what it moves.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit, neither trumps nor ChosenSuit, where both hands hold two
// or more, the side holds the master though partner's top is no sure
// winner and CurSeat lacks two top winners, fewer than five cards are
// played and the side holds six or more: ChosenSuit := it.
bool FindLongSuitOneTopWinner();
// The first side suit CurSeat is void in where partner holds two or more
// with a sure winner on top but not two: ChosenSuit := it.
bool FindVoidSuitPartnerOneWinner();
// A side suit other than CurSuit with no card played where CurSeat holds two
// or more headed by the jack or higher, partner two or more headed by the
// ten or lower, and CurSeat's top card is not the master. Writes nothing.
bool FindUnplayedSuitNotMaster();

} // namespace kestrix
