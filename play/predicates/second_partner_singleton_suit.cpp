#include "play/predicates/second_partner_singleton_suit.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

i32 SecondPartnerSingletonSuit()
{
    if (!IsSeat(CurSeat) || !LastPartnerSideSingleton(CurSeat)) return 0;
    const i32 partner = PartnerOf(CurSeat);
    i32 found = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != ChosenSuit && HoldsExactly(partner, s, 1)) found = s;
    return found;
}

} // namespace kestrix
