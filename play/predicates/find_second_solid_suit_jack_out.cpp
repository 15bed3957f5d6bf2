#include "play/predicates/find_second_solid_suit_jack_out.h"

#include "play/predicates/short_reads.h"
#include "core/cursor_scope.h"

namespace kestrix {

bool FindSecondSolidSuitJackOut()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 first = 0, second = 0;
    for (i32 s = 1; s <= 4 && first == 0; ++s)
        if (SideDealtTopHonours(s, false) && RankAccountedForInSuit(s, kJack)) first = s;
    if (first == 0) return false;
    for (i32 s = 1; s <= 4 && second == 0; ++s)
        if (s != first && SideDealtTopHonours(s, false) && CombinedSuitLenOf(s) >= 7 && !RankAccountedForInSuit(s, kJack))
            second = s;
    if (second == 0) return false;
    ChosenSuit = second;
    if (PlanSuits[0] == 0) PlanSuits[0] = first;
    PlanActiveF = true;
    return true;
}

} // namespace kestrix
