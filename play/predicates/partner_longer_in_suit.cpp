#include "play/predicates/partner_longer_in_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool PartnerLongerInSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 n = BidLetter != DummyLetter ? BidSeatCurSuitLen() : CountedSuitLen(true);
    if (n <= 0 || n >= 13) return false;
    return !HoldsAtLeast(CurSeat, CurSuit, 1) || HoldsAtLeast(PartnerOf(CurSeat), CurSuit, n + 1);
}

bool PartnerLongerInSuitOf(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return PartnerLongerInSuit();
}

} // namespace kestrix
