#include "play/predicates/find_dealt_honour_doubleton_suit.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_to_partner_winner_suit.h"

namespace kestrix {

// Also asked as DealtHonourDoubletonFitSuit.
bool FindDealtHonourDoubletonSuit()
{
    return FirstSuitWhere([](i32 s) {
        return DealtCountOf(s) == 2 && DealtRankOf(s, 2) >= kJack && OwnHoldsAtLeast(s, 1) && SideDealtTopHonours(s, false) &&
               CombinedSuitLen() >= 7 && LeadToPartnerWinnerSuit();
    });
}

} // namespace kestrix
