// The declaring side's early lead rules in a suit contract: entry values,
// the plan rules, a gate that lets the rest run only while a plan is held,
// no suit is noted and a trump is still out, then the plan-suit, middle and
// closing rules. When nothing decides, the out-flags tell the dispatcher
// where to resume.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/early_suit_lead_frame.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

TEarlyLeadFacts EarlyLeadEntryValues()
{
    TEarlyLeadFacts f;
    f.TrumpsKnown = TrumpsAllAccounted();
    f.Trumps = DealState.TrumpSuit;
    f.Partner = PartnerSeat();
    f.PrevWinSuit = LeadCard.Suit;
    f.DeclarerF = IsDeclarer();
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.PlanLeadWas = PlanLeadF;
    return f;
}

i32 LeaderLowTrumpSlot(i32 trumps)
{
    const i32 slot = BidSeatTrumpLen();
    return HoldsAtLeast(CurSeat, trumps, slot) ? slot : LowestSlotOf(CurSeat, trumps);
}

namespace {

void RunEarlyRules(bool& Done, TEarlyLeadFacts& f)
{
    if (EarlyPlanDropOrRuffRules(Done, f)) return;
    if (Done || !PlanHoldF || NotedSuit != 0 || f.TrumpsKnown) return;
    if (EarlySkipLongFitRules(Done, f)) return;
    EarlyPlanSuitRules(Done, f);
    if (Done) return;
    CurSuit = f.PrevWinSuit;
    // The first middle rule that holds ends the middle rules.
    if (!EarlyMiddleTrumpAndSlamRules(Done, f) && !EarlyMiddlePartnerVoidRules(Done, f))
        EarlyMiddleRulesSecondHalf(Done, f);
    if (Done) return;
    EarlyClosingRules(Done, f);
}

} // namespace

void EarlySuitLeadRules(bool& Done, bool& ToClosingRulesF, bool& ToVoidSuitRulesF, bool& ToRuffRulesF)
{
    TEarlyLeadFacts f = EarlyLeadEntryValues();
    RunEarlyRules(Done, f);
    if (f.ToClosing) ToClosingRulesF = true;
    if (f.ToVoidSuit) ToVoidSuitRulesF = true;
    if (f.ToRuff) ToRuffRulesF = true;
}

} // namespace kestrix
