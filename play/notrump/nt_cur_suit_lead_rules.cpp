#include "play/notrump/nt_cur_suit_lead_rules.h"

#include "core/sides.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Only the closing choice so far: the honour-by-honour card picks that
// would come before it are not in the program yet.
void NTCurSuitLeadRules(bool& Done)
{
    if (Done || !IsSeat(CurSeat) || !IsSuit(CurSuit) || !OwnHoldsAtLeast(CurSuit, 1)) return;
    if (OppsDefeatWith(1, false)) return;
    if (DefLdDoneF && BidSeatIsDefender()) return;
    if (ChooseLowOrTopCd() != 0) Done = true;
}

} // namespace kestrix
