#include "play/predicates/partner_echo_suit.h"

#include "play/predicates/played_cards.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

i32 PartnerEchoSuit()
{
    const i32 p = CurPartner();
    if (!IsSeat(p)) return 0;
    for (i32 s = 1; s <= 4; ++s) {
        const auto& f = FirstPlays[p][s];
        if (f[2].Rank != 0 && f[3].Rank == 0 && f[2].Rank < f[1].Rank && OwnHoldsAtLeast(s, 1)) return s;
    }
    return 0;
}

} // namespace kestrix
