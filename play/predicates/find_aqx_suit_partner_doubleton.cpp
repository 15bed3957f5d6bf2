#include "core/cursor_scope.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"

namespace kestrix {

bool FindAQxSuitPartnerDoubleton()
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        if (OwnRank(s, 1) != kAce || OwnRank(s, 2) != kQueen || OwnRank(s, 3) == 0 || OwnRank(s, 3) >= kTen) continue;
        if (!HoldsExactly(p, s, 2) || RankOf(p, s, 1) >= kTen) continue;
        CurSuit = s;
        if (RankAccountedFor(kKing) || RankAccountedFor(kJack)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
