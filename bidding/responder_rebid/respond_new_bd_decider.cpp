#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The closing stage after opener's new suit: its rules and the call it makes. To be built: it decides nothing yet, and the
// seat's turn is left to the caller.
void RespondNewBdDecider(bool, std::uint8_t, WideChar, WideChar, char, WideChar) {}

} // namespace kestrix
