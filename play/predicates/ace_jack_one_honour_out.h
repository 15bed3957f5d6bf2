// Ace-jack of the suit with one of the king and queen gone and the other
// still out.
#pragma once

namespace kestrix {

// True when CurSeat's two top cards of CurSuit are the ace and a jack above
// the winning card, the highest card played is the queen with the king not
// accounted for (or the king with the queen not accounted for), the side
// has no entry outside the suit led and the opponents cannot yet defeat the
// contract.
bool AceJackOneHonourOut();

} // namespace kestrix
