#include "play/predicates/find_solid_fit_suit_ten_held.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindSolidFitSuitTenHeld()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 longSuit = LongestSideLongSuit(true);
    if (longSuit <= 0) return false;
    CursorScope keep(CurSuit);
    // The search is for a second suit beside the side's long suit, so the
    // long suit itself is the one left out.
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == longSuit) continue;
        CurSuit = s;
        if (!SideDealtTopHonours(s, false) || CombinedSuitLen() < 7) continue;
        if (RankAccountedForInSuit(s, kJack) || !RankAccountedForInSuit(s, kTen)) continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
