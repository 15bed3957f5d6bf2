#include "play/notrump/marked_suit_honour_pair_out.h"

#include "core/state.h"
#include "play/notrump/safety_choosers.h"
#include "play/predicates/card_ranks.h"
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
