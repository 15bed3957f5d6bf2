#include "play/predicates/short_side_suit_with_master.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool ShortSideSuitWithMaster()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    if (RankOf(p, t, 1) == 0) return false;
    bool bothVoid = false;
    for (i32 s = 1; s <= 4; ++s)
        if (RankOf(CurSeat, s, 1) == 0 && RankOf(p, s, 1) == 0) bothVoid = true;
    if (!bothVoid) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t) continue;
        const i32 a = HeldCount(CurSeat, s), b = HeldCount(p, s);
        const bool shortOne = (a >= 1 && a <= 2 && b >= 1) || (b >= 1 && b <= 2 && a >= 1);
        if (!shortOne) continue;
        CurSuit = s;
        if (!SideHasMasterCard()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
