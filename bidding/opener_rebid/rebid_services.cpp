#include "bidding/opener_rebid/rebid_services.h"

namespace kestrix {

// Built with the later constructive rounds; until then it finds no suit.
void NewSuitRebid(bool& found, bool&, WideChar&) { found = false; }

// Built with the later constructive rounds; until then it finds no reverse.
bool ReverseBidChoice(WideChar&) { return false; }

} // namespace kestrix
