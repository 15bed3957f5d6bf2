// The declaring side's planned-suit rules: the suit the declaring half of
// the lead plan names is continued, dropped or replaced when the seat on
// lead leads again.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/decl_plan_suit_frame.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

TDeclPlanFacts DeclPlanEntryValues()
{
    TDeclPlanFacts f;
    f.PlanSuit = LeadPlan.DeclSuit;
    CurSuit = f.PlanSuit;
    f.Partner = PartnerSeat();
    f.LeaderIsDeclarer = IsDeclarer();
    f.TrumpsKnown = TrumpsAllAccounted();
    f.CardsPlayed = CardsPlayedByCurSeat();
    return f;
}

// CurSuit is left on the plan suit (or on trumps after a trump lead): the
// callers put it back where they need it.
void DeclPlanSuitRules(bool& Done)
{
    // One of the first group's rules hands over to the later lead rules;
    // the shared bound on nested lead chains keeps any way back here finite.
    LeadChainDepthScope depth;
    if (!depth.Entered()) return;
    TDeclPlanFacts f = DeclPlanEntryValues();
    if (DeclPlanSuitFirstRules(Done, f)) return;
    DeclPlanSuitLaterRules(Done, f);
}

} // namespace kestrix
