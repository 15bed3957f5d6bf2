#include "play/predicates/find_fit_suit_ace_out.h"

#include "core/auction_position.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindFitSuitAceOut()
{
    const bool lhoFirst = OppFirstBidByLHO();
    const bool found = FirstSuitWhere([&](i32 s) {
        return (lhoFirst || !PartnerHoldsAtLeast(s, 3)) && CombinedSuitLen() >= 8 && !RankAccountedFor(kAce) &&
               !IsCurSuitSideLong() && PartnerTop(s, 1) >= kQueen && PartnerHoldsAtLeast(s, 2) && OwnRank(s, 1) >= kQueen;
    });
    if (found) EightFitSuit = ChosenSuit;
    return found;
}

} // namespace kestrix
