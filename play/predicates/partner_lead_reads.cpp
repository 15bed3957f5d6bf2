#include "play/predicates/partner_lead_reads.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool LowerCardsOfLeadAccounted()
{
    if (!IsSeat(CurSeat) || OpeningLd.Leader != PartnerLetter() || !IsSuit(OpeningLd.Suit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = OpeningLd.Suit;
    const i32 led = OpeningLd.Rank;
    if (led == kTwo) return true;
    // Each seen rank below the card led counts one, and the first unseen
    // one counts too: so at most two unseen ranks reach the card led less two.
    i32 count = 0;
    bool unseenMet = false;
    for (i32 r = led - 1; r >= kTwo; --r) {
        const bool seen = SeatHoldsRank(CurSeat, CurSuit, r) || SeatHoldsRank(PartnerOf(CurSeat), CurSuit, r) ||
                          RankPlayedIn(CurSuit, r) || DummyHoldsRank(r);
        if (seen || !unseenMet) ++count;
        if (!seen) unseenMet = true;
    }
    return count == led - 1 || count == led - 2;
}

bool PartnerRenewedHonourLead()
{
    return OpeningLd.Leader == PartnerLetter() && OpeningLd.Suit == LedSuitOfTrick() && OpeningLd.Rank >= kKing &&
           LeadCard.Rank >= kKing && OwnRankInCurSuit(1) < kKing;
}

bool SuitFullyCountedOrJTUnderQ()
{
    if (CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false) == 13) return true;
    return LedCardRank() == kQueen && OwnRankInCurSuit(1) < kQueen && OwnRankInCurSuit(2) == kTen;
}

} // namespace kestrix
