#include "play/predicates/partner_shown_out_of_cur_suit.h"

#include "core/seats.h"
#include "core/state.h"

namespace kestrix {

bool PartnerShownOutOfCurSuit() { return IsSeat(CurSeat) && IsSuit(CurSuit) && ShowedOutOf(PartnerOf(CurSeat), CurSuit); }

} // namespace kestrix
