#include "play/notrump/find_partner_ak_or_aq_suit.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as FindPartnerAKOrAQ.
bool FindPartnerAKOrAQSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        const i32 second = RankOf(p, s, 2);
        if (RankOf(p, s, 1) != kAce || (second != kKing && second != kQueen)) continue;
        ChosenSuit = s;
        ChosenCardIdx = 1;
        return true;
    }
    return false;
}

} // namespace kestrix
