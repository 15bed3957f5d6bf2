#include "play/notrump/find_qj_held_ak_out_suit.h"

#include "core/cursor_scope.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as QueenJackSuitAceKingOut.
bool FindQJHeldAKOutSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        CurSuit = s;
        if (PlayedCountOf(s) != 0 || CombinedSuitLenOf(s) < 7) continue;
        if (RankAccountedForInSuit(s, kAce) || RankAccountedForInSuit(s, kKing)) continue;
        if (!RankAccountedForInSuit(s, kQueen) || !RankAccountedForInSuit(s, kJack)) continue;
        const bool tenNine = RankAccountedForInSuit(s, kTen) && RankAccountedForInSuit(s, kNine);
        const bool nineHeld = !RankAccountedForInSuit(s, kTen) && (IsRankAt(false, 1, kNine) || IsRankAt(true, 1, kNine));
        if (!tenNine && !nineHeld) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
