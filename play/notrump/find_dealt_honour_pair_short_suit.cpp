#include "play/notrump/find_dealt_honour_pair_short_suit.h"

#include "core/cursor_scope.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as FindDoubletonHonoursToCash.
bool FindDealtHonourPairShortSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        CurSuit = s;
        if (!SideDealtTopHonours(s, false) || DealtCountOf(s) != 2 || DealtRankOf(s, 2) < kQueen) continue;
        if (CombinedSuitLen() < 5 || IsCurSuitSideLong()) continue;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = s;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
