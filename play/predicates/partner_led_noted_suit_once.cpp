#include "play/predicates/partner_led_noted_suit_once.h"

#include "core/state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool PartnerLedNotedSuitOnce()
{
    const i32 s = PartnerSuitSlot();
    if (!IsSuit(s) || !IsSeat(CurSeat)) return false;
    const auto& ranks = LeadRanksOf(PartnerOf(CurSeat), s);
    if (ranks[0] == 0 || ranks[1] != 0) return false;
    ChosenSuit = s;
    return true;
}

} // namespace kestrix
