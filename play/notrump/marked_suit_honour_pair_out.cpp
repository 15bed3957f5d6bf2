#include "play/notrump/entries.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/side_pair_finders.h"

namespace kestrix {

bool MarkedSuitHonourPairOut()
{
    const i32 entry = ChosenSuit;
    if (FindMarkedSuitOppsHoldRank(kKing) && PreferMarkedSuitOppsHoldRank(kQueen)) return true;
    if (FindMarkedSuitOppsHoldRank(kQueen) && PreferMarkedSuitOppsHoldRank(kKing)) return true;
    ChosenSuit = entry;
    return false;
}

} // namespace kestrix
