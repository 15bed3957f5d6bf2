#include "play/notrump/chosen_suit_ten_nine_under_lead.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool ChosenSuitTenNineUnderLead()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    const i32 s = CurSuit, p = PartnerOf(CurSeat);
    if (RankOf(p, s, 1) != kAce || RankOf(p, s, 2) != kQueen) return false;
    const i32 top = RankOf(CurSeat, s, 1);
    if (top != kTen && top != kNine) return false;
    // Partner's counted length recounts BidSeat's held counters; BidSeat's
    // own length is read first.
    const i32 own = BidSeatCurSuitLen();
    const i32 both = PartnerSuitLenCounted(false) + own;
    if (top == kTen) return both < 9;
    return LeadCard.Suit == s && LeadCard.Rank == kTen && LeadCard.Seat == CurSeat && both <= 7;
}

} // namespace kestrix
