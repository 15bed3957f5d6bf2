#include "play/predicates/singleton_to_partner_long_winners.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool SingletonToPartnerLongWinners()
{
    const i32 entry = ChosenSuit;
    if (IsSeat(CurSeat) && FindSideSuitPartnerVoid() && FindSideSingleton() && !HasMasterIn(ChosenSuit) &&
        PartnerTopIsWinner(true) && PartnerHoldsAtLeast(ChosenSuit, 6))
        return true;
    ChosenSuit = entry;
    return false;
}

} // namespace kestrix
