#include "play/predicates/opps_one_card_left_counted.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool OppsOneCardLeftCounted()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    CursorScope keep(CurSeat, BidSeat, HeldSpadeLen, HeldHeartLen, HeldClubLen, HeldDiamondLen);
    if (CurSeat == DummySeat()) CountPartnerSuits();
    return PlayedCount(false) + CountedSuitLen(true) + BidSeatCurSuitLen() == 12;
}

} // namespace kestrix
