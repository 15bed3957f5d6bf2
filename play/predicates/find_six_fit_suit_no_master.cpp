#include "play/predicates/find_six_fit_suit_no_master.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/first_suit_where.h"

namespace kestrix {

// Also asked as SixCardFitSuitWithoutMaster.
bool FindSixFitSuitNoMaster()
{
    return FirstSuitWhere([](i32 s) {
        return !TrumpSuitIs(s) && CombinedSuitLen() >= 6 && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2) &&
               PlayedCountOf(s) < 2 && (PartnerTop(s, 1) >= kQueen || PartnerTop(s, 2) >= kTen) && !SideHasMasterCard();
    });
}

} // namespace kestrix
