#include "play/notrump/find_partner_bare_ace_over_queen.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as PartnerSingletonAceSuit.
i32 FindPartnerBareAceOverQueen()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (OwnRank(s, 2) == kQueen && HoldsExactly(partner, s, 1) && RankOf(partner, s, 1) == kAce) return s;
    return 0;
}

} // namespace kestrix
