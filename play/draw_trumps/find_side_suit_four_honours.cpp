#include "core/cursor_scope.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A side suit in which the two hands hold four or more cards of ten or
// higher among their top five and were dealt three of the ace, king and
// queen: ChosenSuit. CurSuit restored.
bool FindSideSuitFourHonours()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (CountSideTensUp(s) < 4 || !SideDealtTopHonours(s, false)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
