#include "play/notrump/find_partner_kj_four_card_suit.h"

#include "play/predicates/first_suit_where.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindPartnerKJFourCardSuit()
{
    const bool found = FirstSuitWhere([](i32 s) {
        return PartnerHoldsAtLeast(s, 4) && !PartnerHoldsAtLeast(s, 5) && PartnerTop(s, 2) == kKing &&
               PartnerTop(s, 3) == kJack && PartnerTop(s, 4) >= kEight && OwnRank(s, 1) >= kEight && OwnRank(s, 2) != 0 &&
               PartnerTop(s, 3) == 0 && NothingPlayedInSuit(s) && !RankAccountedFor(kQueen) && !RankAccountedFor(kTen);
    });
    if (!found) return false;
    PlanLeadF = true;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

} // namespace kestrix
