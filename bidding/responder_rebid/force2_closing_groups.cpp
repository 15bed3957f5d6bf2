#include "bidding/responder_rebid/force2_closing_groups.h"

namespace kestrix::force2 {

// Each group tries its rows only while nothing is decided, apart from the
// five-level correction at the end of the first.
void Force2ClosingGroups(Force2Frame& f)
{
    Force2CueBidsAndStrongHandStage(f);
    Force2SlamTriesAndHandOffs(f);
    Force2LongSuitAndLastPreferences(f);
}

} // namespace kestrix::force2
