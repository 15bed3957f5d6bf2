#include "bidding/slam/entries.h"

namespace kestrix {

// The key-card reply in the agreed minor and the uncued-suit tests come
// with the slam conventions' later rules: until then they decide nothing.
void MinorKeyCardReply(WideChar&) {}
// Stand-in until the king reply after the minor key-card ask is built: it decides nothing.
void MinorKingReply(WideChar&) {}
bool KingOrVoidInEverySuit() { return false; }
bool ClearControlledUncuedSuits() { return false; }
i32 SoleUncuedSuit() { return 0; }
bool OneUncuedSuitLeft() { return false; }
i32 FirstSuitWithoutAce() { return 0; }

} // namespace kestrix
