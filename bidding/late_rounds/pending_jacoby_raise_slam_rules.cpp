#include "bidding/late_rounds/entries.h"

namespace kestrix {

// Stand-in until the slam rules after a Jacoby 2NT raise are built: decides
// nothing.
void JacobyRaiseSlamRules(bool&, bool&, WideChar&) {}

} // namespace kestrix
