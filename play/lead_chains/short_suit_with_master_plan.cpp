#include "play/lead_chains/short_suit_with_master_plan.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// Partner has a side singleton whose top card in either hand is the ace.
bool PartnerSingletonTheSideHoldsTheAceOf()
{
    CursorScope keep(ChosenSuit);
    if (!LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    return RankOf(CurSeat, s, 1) == kAce || RankOf(PartnerOf(CurSeat), s, 1) == kAce;
}

} // namespace

bool ShortSuitWithMasterPlan()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ChosenSuit || s == t || CombinedSuitLenOf(s) >= 6 || PlayedRankOf(s, 8) != 0) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if (top == 0 || top >= kJack || RankOf(p, s, 2) >= kJack) continue;
        if (!HasMasterIn(s) && !PartnerHoldsMasterIn(s)) continue;
        if (!PartnerSingletonTheSideHoldsTheAceOf()) return false;
        ChosenSuit = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
