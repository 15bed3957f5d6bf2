#include "play/predicates/find_dealt_honour_doubleton_suit.h"

namespace kestrix {

// Stand-in until the dealt honour-doubleton finder is built: finds nothing.
bool FindDealtHonourDoubletonSuit() { return false; }

} // namespace kestrix
