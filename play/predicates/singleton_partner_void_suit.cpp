// Whether the counted hand's first singleton is the suit partner is void in.
#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_contract_lead_services.h"

namespace kestrix {

bool SingletonIsPartnerVoidSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 s = FirstSingletonSuit();
    if (!IsSuit(s) || s != FirstPartnerVoidSuit() || IsTheTrumpSuit(s) || HasMasterIn(s)) return false;
    ChosenSuit = s;
    return true;
}

} // namespace kestrix
