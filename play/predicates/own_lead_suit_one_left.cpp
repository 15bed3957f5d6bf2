#include "play/predicates/own_lead_suit_one_left.h"

#include "core/play_state.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

i32 OwnLeadSuitOneLeft()
{
    const i32 s = OpeningLd.Suit;
    return LedFirst() && IsSuit(s) && HeldLenRef(s) == 1 ? s : 0;
}

} // namespace kestrix
