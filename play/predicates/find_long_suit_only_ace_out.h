// A long suit of the side in which only the ace is missing.
#pragma once

namespace kestrix {

// The first suit other than trumps in which CurSeat holds a card, the side
// holds seven or more cards in all, the opponents hold the ace while the
// king and the queen are accounted for, and either the jack is accounted
// for or the ten and the nine are: ChosenSuit := it, true. CurSuit
// restored.
bool FindLongSuitOnlyAceOut();

} // namespace kestrix
