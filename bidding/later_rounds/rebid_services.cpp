#include "bidding/later_rounds/rebid_services.h"

namespace kestrix {

// Built with the later constructive rounds; until then it decides nothing.
void CompetitivePreferenceRebid(bool&, WideChar&) {}

// Built with the later constructive rounds; until then it finds no suit.
void NewSuitRebid(bool& found, bool&, WideChar&) { found = false; }

} // namespace kestrix
