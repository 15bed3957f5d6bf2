#include "play/predicates/find_long_suit_partner_wins_matching.h"

#include "core/play_state.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

bool FindLongSuitPartnerWinsMatching()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return HoldsAtLeast(CurSeat, s, 2) && IsCurSuitSideLong() && PartnerTopIsWinner(false) &&
                   PartnerLongerInSuit();
        },
        ScanSuits::SideOnly);
}

} // namespace kestrix
