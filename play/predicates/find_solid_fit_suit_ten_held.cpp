#include "play/predicates/find_solid_fit_suit_ten_held.h"

#include "play/predicates/short_reads.h"
#include "core/cursor_scope.h"

namespace kestrix {

bool FindSolidFitSuitTenHeld()
{
    if (!IsSeat(CurSeat) || LongestSideLongSuit(true) <= 0) return false;
    CursorScope keep(CurSuit);
    // The scan leaves out its first suit, spades, whenever the side has a
    // long suit at all.
    for (i32 s = 2; s <= 4; ++s) {
        CurSuit = s;
        if (SideDealtTopHonours(s, false) && CombinedSuitLen() >= 7 && !RankAccountedFor(kJack) && RankAccountedFor(kTen)) {
            ChosenSuit = s;
            PlanSuits[0] = s;
            PlanActiveF = true;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
