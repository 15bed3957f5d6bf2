#include "play/predicates/find_aq_over_partner_king_five.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/partner_entries.h"

namespace kestrix {

// Also asked as FindAceQueenDoubletonToPartnerKing.
bool FindAQOverPartnerKingFive()
{
    const bool found = FirstSuitWhere([](i32 s) {
        if (!NothingPlayedInSuit(s) || OwnRank(s, 1) != kAce || OwnRank(s, 2) != kQueen || OwnRank(s, 3) != 0) return false;
        if (PartnerTop(s, 1) != kKing || PartnerTop(s, 5) == 0 || PartnerTop(s, 2) == kJack || PartnerTop(s, 4) != kEight)
            return false;
        ChosenSuit = s;
        return FindPartnerEntry(true);
    });
    if (!found) return false;
    SetDeclarerLeadPlan(PartnerOf(CurSeat), ChosenSuit, false);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

} // namespace kestrix
