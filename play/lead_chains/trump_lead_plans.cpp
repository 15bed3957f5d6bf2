#include "play/lead_chains/trump_lead_plans.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindOppAgreedSuitForRuff()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 s = LetterToSuit(OppAgreedSuit());
    if (!IsSuit(s)) return false;
    const i32 p = PartnerOf(CurSeat);
    if (HoldsAtLeast(p, s, 1) || !HoldsAtLeast(CurSeat, s, 1) || RankOf(CurSeat, s, 1) >= kTen ||
        !HoldsAtLeast(p, DealState.TrumpSuit, 1) || OppOutOfSuitOf(s))
        return false;
    ChosenSuit = s;
    return true;
}

namespace {

// Solid trumps beside a side suit the side can run once its jack falls:
// that suit becomes ChosenSuit and the active plan.
bool PlanSolidSideSuitBesideTrumps()
{
    const i32 t = DealState.TrumpSuit;
    if (!SideDealtTopHonours(t, false) || !RankAccountedForInSuit(t, kJack)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || !SideDealtTopHonours(s, false) || CombinedSuitLenOf(s) < 7 || RankAccountedForInSuit(s, kJack))
            continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace

bool PlanTrumpLeadToShortHonour()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    const i32 savedPlan = PlanSuits[0];
    if (!PlanSolidSideSuitBesideTrumps()) return false;
    const i32 s = ChosenSuit, p = PartnerOf(CurSeat);
    const i32 mine = RankOf(CurSeat, t, 1);
    const i32 his = HoldsAtLeast(p, t, 1) ? RankOf(p, t, LowestSlotOf(p, t) - 1) : 0;
    if (RankAccountedForInSuit(t, kTen) && mine >= kJack && RankOf(CurSeat, t, 2) < kTen && his < mine &&
        HoldsAtLeast(p, s, 1) && !HoldsAtLeast(p, s, 3) && RankOf(p, s, 1) >= kQueen && RankOf(p, s, 2) < kJack &&
        PlayedRankOf(t, 1) == 0 && PlayedRankOf(s, 1) == 0) {
        ChosenSuit = t;
        LeadPlan.DeclSeat = p;
        LeadPlan.DeclSuit = t;
        LeadPlan.DeclMark = false;
        return true;
    }
    PlanSuits[0] = savedPlan;
    return false;
}

} // namespace kestrix
