#include "play/notrump/extra_lead_tests.h"

namespace kestrix {

// Stand-in until the tests of the extra notrump lead rules are built: says no.
bool MasterAfterPlayedRunInChosen() { return false; }

} // namespace kestrix
