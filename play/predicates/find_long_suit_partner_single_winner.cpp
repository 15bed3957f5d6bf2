#include "play/predicates/find_long_suit_partner_single_winner.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/first_suit_where.h"

namespace kestrix {

bool FindLongSuitPartnerSingleWinner()
{
    const i32 entry = CurSuit;
    return FirstSuitWhere([entry](i32 s) {
        return s != entry && PartnerHoldsAtLeast(s, 1) && !PartnerHoldsAtLeast(s, 2) && PartnerTopIsWinner(false) &&
               OwnRank(s, 1) >= kTen && PartnerShorterInSuit() && IsCurSuitSideLong();
    });
}

} // namespace kestrix
