// Tests on the declaring side's masters, short side suits and the cards
// of CurSuit still out.
#include "play/predicates/side_master_tests.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool ShortSideSuitAceMissing()
{
    CursorScope keep(CurSuit);
    const i32 partner = PartnerSeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (CombinedSuitLen() >= 6) continue;
        if (!HoldsAtLeast(CurSeat, s, 2) || !HoldsAtLeast(partner, s, 2)) continue;
        if (RankOf(CurSeat, s, 1) >= kQueen && RankOf(partner, s, 1) >= kQueen) continue;
        if (RankAccountedFor(kAce)) continue;
        if (RankAccountedFor(kKing) || RankAccountedFor(kQueen)) return true;
    }
    return false;
}

bool SideHasMasterInAllSuits()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!SideHasMasterCard()) return false;
    }
    return true;
}

i32 TopOrSecondTrumpSlot()
{
    const i32 trump = DealState.TrumpSuit;
    if (RankOf(CurSeat, trump, 2) < kTen) return 1;
    CursorScope keep(CurSuit);
    CurSuit = trump;
    return HasTwoTopWinners() ? 1 : 2;
}

bool OneCardOutstanding() { return PlayedCount(false) + SideSuitLen() == 12; }

} // namespace kestrix
