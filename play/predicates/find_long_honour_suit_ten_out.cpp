#include "play/predicates/find_long_honour_suit_ten_out.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/side_suit_finders.h"

namespace kestrix {

bool FindLongHonourSuitTenOut()
{
    const bool found = FirstSuitWhere([](i32 s) {
        return IsCurSuitSideLong() && PartnerTop(s, 1) >= kQueen && !PartnerHoldsAtLeast(s, 3) && OwnRank(s, 1) >= kQueen &&
               NothingPlayedInSuit(s) && !RankAccountedFor(kJack) && !RankAccountedFor(kTen) && CombinedSuitLen() >= 8 &&
               HasEntrySuitOutside(false);
    });
    if (!found) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

} // namespace kestrix
