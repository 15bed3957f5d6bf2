#include "play/notrump/find_dealt_honour_doubleton_suit.h"

#include "core/cursor_scope.h"
#include "play/notrump/lead_to_partner_winner_suit.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindDealtHonourDoubletonSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        CurSuit = s;
        if (DealtCountOf(s) != 2 || DealtRankOf(s, 2) < kJack || !OwnHoldsAtLeast(s, 1)) continue;
        if (!SideDealtTopHonours(s, false) || CombinedSuitLen() < 7) continue;
        // The way to partner is looked for with this suit in hand; its
        // card choice is only a test here, the suit found is the answer.
        if (!LeadToPartnerWinnerSuit()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
