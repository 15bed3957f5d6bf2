#include "play/predicates/find_solid_suit_with_jack_out_fit.h"

#include "play/predicates/short_reads.h"
#include "core/cursor_scope.h"

namespace kestrix {

bool FindSolidSuitWithJackOutFit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 first = 0;
    for (i32 s = 1; s <= 4 && first == 0; ++s)
        if (SideDealtTopHonours(s, false) && RankAccountedForInSuit(s, kJack)) first = s;
    if (first == 0) return false;
    bool other = false;
    for (i32 s = 1; s <= 4 && !other; ++s)
        other = s != first && SideDealtTopHonours(s, false) && CombinedSuitLenOf(s) >= 7 && !RankAccountedForInSuit(s, kJack);
    if (!other) return false;
    ChosenSuit = first;
    PlanSuits[0] = first;
    PlanActiveF = true;
    return true;
}

} // namespace kestrix
