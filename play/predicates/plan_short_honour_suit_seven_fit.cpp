#include "play/predicates/plan_short_honour_suit_seven_fit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool PlanShortHonourSuitSevenFit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 me = CurSeat, p = PartnerOf(me), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (s == t || IsCurSuitSideLong() || HeldCount(p, s) > 2) continue;
        const bool kingSecond = RankOf(me, s, 2) == kKing || RankOf(p, s, 2) == kKing;
        const bool bothTops = RankOf(me, s, 1) >= kKing && RankOf(p, s, 1) >= kKing;
        if ((!kingSecond && !bothTops) || CombinedSuitLenOf(s) < 7) continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        LeadPlan.DeclSeat = me;
        LeadPlan.DeclSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
