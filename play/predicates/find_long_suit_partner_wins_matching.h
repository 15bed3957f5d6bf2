// A long suit of the side that partner, the longer, wins at once.
#pragma once

namespace kestrix {

// The first suit but trumps where CurSeat holds two or more, marked long for
// the side, partner's top card a sure winner and partner the longer:
// ChosenSuit := it. CurSuit restored.
bool FindLongSuitPartnerWinsMatching();

} // namespace kestrix
