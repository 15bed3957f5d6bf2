#include "play/predicates/find_all_ours_or_touching_master_suit.h"

#include "core/seats.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindAllOursOrTouchingMasterSuit()
{
    ChosenSuit = 0;
    if (!IsSeat(CurSeat)) return false;
    const bool defender = BidSeatIsDefender();
    if (AdvancedLevel() && NotrumpOrTrumpsAccounted() && FirstSuitWhere([&](i32 s) {
            if (!OwnHoldsAtLeast(s, 1)) return false;
            if (!defender) return PlayedCount(false) + SideSuitLen() == 13;
            return PlayedCount(false) + BidSeatCurSuitLen() == 13 || BothOppsOutOfSuit();
        }))
        return true;
    if (defender) return false;
    return FirstSuitWhere([](i32 s) {
        if (!OwnHoldsAtLeast(s, 1) || !SideHasMasterCard()) return false;
        const i32 o1 = OwnRank(s, 1), o2 = OwnRank(s, 2), p1 = PartnerTop(s, 1), p2 = PartnerTop(s, 2);
        const bool ownTouch = o2 != 0 && o1 == o2 + 1;
        const bool partnerTouch = p2 != 0 && p1 == p2 + 1;
        const bool acrossTouch = o2 != 0 && p2 != 0 && (o1 == p1 + 1 || p1 == o1 + 1);
        return ownTouch || partnerTouch || acrossTouch;
    });
}

} // namespace kestrix
