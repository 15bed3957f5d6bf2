#include "play/predicates/partner_second_long_suit_with_master.h"

#include "play/predicates/short_reads.h"
#include "core/cursor_scope.h"

namespace kestrix {

bool PartnerSecondLongSuitWithMaster()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    const i32 leader = CurSeat, partner = PartnerOf(CurSeat);
    CursorScope keep(CurSeat, BidSeat, BidLetter, CurSuit);
    CurSeat = partner;
    BidSeat = partner;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (ChosenSuit != a && ChosenSuit != b)) return false;
    const i32 other = ChosenSuit == a ? b : a;
    if (!IsSuit(other)) return false;
    CurSuit = other;
    if (!IsCurSuitSideLong() || !SideDealtTopHonours(other, false) || !HoldsAtLeast(leader, other, 1)) return false;
    CurSeat = leader;
    BidSeat = leader;
    for (i32 s = 1; s <= 4; ++s)
        if (s != other && s != ChosenSuit && HasMasterIn(s)) return true;
    return false;
}

} // namespace kestrix
