#include "play/lead_chains/mark_seat_suit.h"

#include "core/state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

void MarkSeatSuit()
{
    if (IsSeat(CurSeat) && IsSuit(CurSuit)) SeatSuitFlagOf(CurSeat, CurSuit) = true;
}

} // namespace kestrix
