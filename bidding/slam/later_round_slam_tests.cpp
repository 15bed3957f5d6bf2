#include "bidding/slam/entries.h"

namespace kestrix {

// The key-card reply in the agreed minor comes with the slam conventions'
// later rules: until then it decides nothing.
void MinorKeyCardReply(WideChar&) {}
// Stand-in until the king reply after the minor key-card ask is built: it decides nothing.
void MinorKingReply(WideChar&) {}

} // namespace kestrix
