#include "bidding/responder_rebid/entries.h"

namespace kestrix {

// The competitive fourth call. To be built: it decides nothing yet, and the
// seat's turn is left to the caller.
void CompetitiveFourthCallDecider(bool&, bool&, bool&, WideChar&) {}

} // namespace kestrix
