#include "play/predicates/find_queen_nine_four_suit.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/holding_terms.h"

namespace kestrix {

// Also asked as FindQueenNineFourthSuit.
bool FindQueenNineFourSuit()
{
    const bool found = FirstSuitWhere([](i32 s) {
        const bool own = DealtCountOf(s) == 4 && DealtRankOf(s, 1) == kQueen && DealtRankOf(s, 4) == kNine &&
                         !PartnerHoldsAtLeast(s, 3) && PartnerTop(s, 1) < kNine;
        const bool partners = PartnerHeldCount(s) == 4 && PartnerTop(s, 1) == kQueen && PartnerTop(s, 4) == kNine &&
                              DealtCountOf(s) == 2 && DealtRankOf(s, 1) < kNine;
        return own || partners;
    });
    if (!found) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

} // namespace kestrix
