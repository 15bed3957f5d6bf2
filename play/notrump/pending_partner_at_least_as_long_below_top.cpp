#include "play/notrump/first_cascade_finders.h"

namespace kestrix {

// Stand-in until the first cascade's suit tests are built: says no.
bool PartnerAtLeastAsLongBelowTop() { return false; }

} // namespace kestrix
