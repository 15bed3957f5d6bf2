#include "play/predicates/find_solid_suit_with_jack_out_fit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindSolidSuitWithJackOutFit()
{
    CursorScope keep(CurSuit);
    i32 solid = 0;
    for (i32 s = 1; s <= 4 && solid == 0; ++s)
        if (SideDealtTopHonours(s, false) && RankAccountedForInSuit(s, kJack)) solid = s;
    if (solid == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == solid || !SideDealtTopHonours(s, false) || CombinedSuitLenOf(s) < 7 || RankAccountedForInSuit(s, kJack))
            continue;
        ChosenSuit = solid;
        PlanSuits[0] = solid;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
