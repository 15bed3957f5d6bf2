#include "play/lead_chains/king_opposite_jack_nine_plan.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

bool JackNineEight(i32 seat, i32 s)
{
    return RankOf(seat, s, 1) == kJack && RankOf(seat, s, 2) == kNine && RankOf(seat, s, 3) == kEight;
}

} // namespace

bool PlanKingOppositeJackNineSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 me = CurSeat, p = PartnerOf(me), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || HeldCount(me, s) < 4 || HeldCount(p, s) < 4) continue;
        const bool pattern = (JackNineEight(me, s) && RankOf(p, s, 2) == kKing) ||
                             (JackNineEight(p, s) && RankOf(me, s, 2) == kKing);
        if (!pattern || RankAccountedForInSuit(s, kQueen) || RankAccountedForInSuit(s, kTen)) continue;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = RankOf(me, s, 1) == kAce ? me : p;
        LeadPlan.DeclMark = true;
        PlanHoldF = true;
        RuffPlanF = true;
        PlanSuits[0] = t;
        return true;
    }
    return false;
}

} // namespace kestrix
