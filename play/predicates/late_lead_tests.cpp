#include "play/predicates/late_lead_tests.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool SideHoldsThreeTrumpsJackUp()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return false;
    i32 count = 0;
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)})
        for (i32 k = 1; k <= 4; ++k)
            if (RankOf(seat, t, k) >= kJack) ++count;
    return count >= 3;
}

bool HoldsMasterInLedSuit() { return IsSuit(LeadCard.Suit) && HasMasterIn(LeadCard.Suit); }

} // namespace kestrix
