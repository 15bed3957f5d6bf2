#include "play/notrump/find_jack_top_seven_fit_suit.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindJackTopSevenFitSuit(i32 exceptSuit)
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == exceptSuit || OwnHeld(s) + PartnerHeldCount(s) < 7) continue;
        const i32 o = OwnRank(s, 1);
        const i32 p = PartnerTop(s, 1);
        // The jack on top here over partner's lower top, or partner's jack on
        // top whatever this hand holds beside it.
        if ((o == kJack && p < kJack) || p == kJack) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
