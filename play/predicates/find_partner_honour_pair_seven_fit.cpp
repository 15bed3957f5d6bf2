#include "play/predicates/find_partner_honour_pair_seven_fit.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/holding_terms.h"

namespace kestrix {

// Also asked as PartnerHonourDoubletonFitSuit.
bool FindPartnerHonourPairSevenFit()
{
    return FirstSuitWhere([](i32 s) {
        return PartnerHoldsAtLeast(s, 2) && !PartnerHoldsAtLeast(s, 3) && PartnerTop(s, 2) >= kQueen &&
               OwnHoldsAtLeast(s, 1) && DealtRankOf(s, 1) >= kQueen && PlayedRankOf(s, 1) < kQueen &&
               SideDealtTopHonours(s, false) && CombinedSuitLen() >= 7;
    });
}

} // namespace kestrix
