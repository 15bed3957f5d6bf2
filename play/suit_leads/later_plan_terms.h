// Short reads the later lead rules' plan-suit groups share: the plan suit,
// a side suit as the plan, and the declaring side's recorded plan.
#pragma once

#include "core/play_state.h"
#include "core/vocabulary.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/later_lead_frame.h"

namespace kestrix::later_plan {

inline i32 Plan() { return PlanSuits[0]; }
// A side suit is the plan: trumps are not the plan suit.
inline bool SidePlan(const TLaterLeadFacts& f) { return IsSuit(Plan()) && Plan() != f.TrumpSuit; }
// The declaring side's plan names this seat, suit and mark.
inline bool DeclaredBy(i32 seat, i32 suit, bool mark)
{
    return LeadPlan.DeclSeat == seat && LeadPlan.DeclSuit == suit && LeadPlan.DeclMark == mark;
}

} // namespace kestrix::later_plan
