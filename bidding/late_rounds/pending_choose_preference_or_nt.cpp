#include "bidding/late_rounds/entries.h"

namespace kestrix {

// Stand-in until these rules are built: nothing is decided.
void ChoosePreferenceOrNT(bool, bool&, WideChar&) {}

} // namespace kestrix
