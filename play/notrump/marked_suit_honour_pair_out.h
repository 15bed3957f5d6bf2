// Two marked long suits of the side, one missing the king and one the queen.
#pragma once

namespace kestrix {

// True when a suit marked long for the side has its king out and another
// marked suit (PreferMarkedSuitOppsHoldRank) its queen, or the other way
// round; ChosenSuit is then the suit the chooser left. Otherwise ChosenSuit
// is put back and the answer is false.
bool MarkedSuitHonourPairOut();

} // namespace kestrix
