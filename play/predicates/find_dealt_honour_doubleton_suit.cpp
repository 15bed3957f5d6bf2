#include "play/predicates/find_dealt_honour_doubleton_suit.h"

#include "core/cursor_scope.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_to_partner_winner_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The ace, king and queen the side was dealt: those CurSeat was dealt, those
// partner holds and those partner has played.
i32 SideDealtTopThree(i32 s)
{
    const i32 p = PartnerOf(CurSeat);
    i32 n = 0;
    for (i32 rank : {kAce, kKing, kQueen}) {
        bool mine = false;
        for (i32 k = 1; k <= 2; ++k) mine = mine || DealtRankOf(s, k) == rank;
        if (mine || SeatHoldsRank(p, s, rank) || HasPlayedCard(rank, s, p)) ++n;
    }
    return n;
}

} // namespace

bool FindDealtHonourDoubletonSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (DealtCountOf(s) != 2 || DealtRankOf(s, 2) < kJack || !HoldsAtLeast(CurSeat, s, 1)) continue;
        if (SideDealtTopThree(s) < 3 || CombinedSuitLenOf(s) < 7) continue;
        if (LeadToPartnerWinnerSuit()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
