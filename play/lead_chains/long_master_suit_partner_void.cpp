#include "play/lead_chains/long_master_suit_partner_void.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindLongMasterSuitPartnerVoid()
{
    if (!IsSeat(CurSeat) || !IsSuit(DealState.TrumpSuit)) return false;
    const i32 partner = PartnerOf(CurSeat);
    if (HeldCount(partner, DealState.TrumpSuit) == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (HeldCount(partner, s) != 0 || HeldCount(CurSeat, s) < 5 || !HasMasterIn(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
