#include "play/predicates/find_partner_single_honour_under_three_cards.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"

namespace kestrix {

// Also asked as PartnerSingletonHonourUnderThree.
bool FindPartnerSingleHonourUnderThreeCards()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (DealtRankOf(s, 3) == 0 || DealtRankOf(s, 4) != 0) continue;
        if (DealtRankOf(s, 2) < kJack || DealtRankOf(s, 1) == kAce) continue;
        const i32 single = RankOf(partner, s, 1);
        if (!HoldsExactly(partner, s, 1) || single < kJack || single > kKing || RankPlayedIn(s, kAce)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
