#include "play/predicates/find_partner_ace_suit_kq_out.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/partner_longer_in_suit.h"

namespace kestrix {

bool FindPartnerAceSuitKQOut()
{
    const bool found = FirstSuitWhere([](i32 s) {
        return PartnerTop(s, 1) == kAce && PartnerTop(s, 3) >= kNine && OwnRank(s, 1) >= kNine &&
               !RankAccountedFor(kKing) && !RankAccountedFor(kQueen) && CombinedSuitLen() >= 7 && PartnerLongerInSuit();
    });
    if (!found) return false;
    PlanSuits[0] = ChosenSuit;
    LeadPlan.DeclSuit = ChosenSuit;
    PlanActiveF = true;
    return true;
}

} // namespace kestrix
