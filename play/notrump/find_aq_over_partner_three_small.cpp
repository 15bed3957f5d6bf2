#include "play/notrump/find_aq_over_partner_three_small.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as FindAceQueenOppositeSmallThree.
bool FindAQOverPartnerThreeSmall()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (!NothingPlayedInSuit(s) || OwnRank(s, 1) != kAce || OwnRank(s, 2) != kQueen) continue;
        if (!HoldsExactly(partner, s, 3) || RankOf(partner, s, 1) >= kTen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
