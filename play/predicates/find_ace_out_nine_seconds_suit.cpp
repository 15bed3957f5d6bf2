#include "play/predicates/find_ace_out_nine_seconds_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

// Also asked as FindAceOutSuitWithTwoHonoursEach.
bool FindAceOutNineSecondsSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (RankAccountedForInSuit(s, kAce) || RankOf(CurSeat, s, 2) < kTen || RankOf(p, s, 2) < kTen ||
            !HoldsAtLeast(p, s, 3) || IsCurSuitSideLong() || IsSolidMidFitSuit())
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
