// A short chain of trump leads chosen by the two hands' trump lengths and
// top trumps.
#pragma once

namespace kestrix {

// With CurSeat holding trumps, the first of these that applies: the top
// trump when it is the master after the king and queen have gone; the
// lowest trump toward partner's higher top trump; the queen from the
// queen-jack on top; the top trump from the hand with no more trumps than
// partner's, toward the longer hand. ChosenSuit := trumps and the card,
// Done set, when one applies; nothing changes otherwise.
void TrumpLeadByLengthRules(bool& Done);

} // namespace kestrix
