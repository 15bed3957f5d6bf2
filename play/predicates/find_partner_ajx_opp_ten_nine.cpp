#include "play/predicates/find_partner_ajx_opp_ten_nine.h"

#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as FindTenNineOppositeAceJack.
bool FindPartnerAJxOppTenNine()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (PlayedCountOf(s) != 0 || !HoldsExactly(p, s, 3) || RankOf(p, s, 1) != kAce || RankOf(p, s, 2) != kJack ||
            !HoldsExactly(CurSeat, s, 3) || RankOf(CurSeat, s, 1) != kTen || RankOf(CurSeat, s, 2) != kNine)
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
