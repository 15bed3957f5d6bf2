#include "play/notrump/entries.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/side_pair_finders.h"

namespace kestrix {

// A marked long suit with the king or the queen out, the longer one kept
// (also asked as FindMarkedSuitKingQueenOut).
bool MarkedSuitHonourPairOut()
{
    const i32 entry = ChosenSuit;
    if (FindMarkedSuitOppsHoldRank(kKing) && PreferMarkedSuitOppsHoldRank(kQueen)) return true;
    if (FindMarkedSuitOppsHoldRank(kQueen) && PreferMarkedSuitOppsHoldRank(kKing)) {
        // The suit with the queen out is the one to lead, whatever the
        // comparison with the king's suit left in ChosenSuit.
        FindMarkedSuitOppsHoldRank(kQueen);
        return true;
    }
    ChosenSuit = entry;
    return false;
}

} // namespace kestrix
