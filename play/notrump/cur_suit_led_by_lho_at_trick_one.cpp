#include "play/notrump/cur_suit_led_by_lho_at_trick_one.h"

#include "core/state.h"
#include "core/vocabulary.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

bool CurSuitLedByLhoAtTrickOne()
{
    return IsSeat(CurSeat) && IsSuit(CurSuit) && OpeningLd.Suit == CurSuit && OpeningLd.Seat == LhoOf(CurSeat);
}

} // namespace kestrix
