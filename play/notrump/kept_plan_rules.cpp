// The kept plan's rules: drop the plan when the trumps are breaking badly
// below a slam, cash the planned suit's top from a singleton opposite
// partner's length, hand a slam's ruffing plan to the later rules, and play
// the planned suit partner is void in. The rules only choose.
//
// The plan's first rule, a ruffing plan begun with the top card of the suit
// led last, is given no test of its own; it is not built, so as not to fire
// on every kept plan.

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/notrump/entries.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool DropThePlanWhenTrumpsBreakBadly(i32 t)
{
    if (PlayedRankOf(t, 8) != 0 || ContractLevelLetter() >= '6' || !OppOutOfSuitOf(t)) return false;
    PlanKeepF = false;
    return true;
}

bool TopFromASingletonOppositeLength(i32 ps, i32 partner, bool& Done)
{
    if (HeldCount(partner, ps) < 2 || HeldCount(CurSeat, ps) != 1) return false;
    ChosenSuit = ps;
    ChooseTopCd(Done);
    return true;
}

bool SlamRuffingPlanToTheLaterRules(i32 t, bool& Done)
{
    if ((ContractLevelLetter() != '6' && ContractLevelLetter() != '7') || !SolidTrumps) return false;
    PlanKeepF = false;
    PlanSuits[0] = t;
    RuffPlanF = true;
    LaterLeadRules(Done);
    return true;
}

bool ThePlannedSuitPartnerIsVoidIn(i32 ps, i32 partner, bool& Done)
{
    if (HeldCount(partner, ps) != 0 || HeldCount(CurSeat, ps) == 0) return false;
    ChosenSuit = ps;
    if (HasMasterIn(ps)) {
        ChooseTopCd(Done);
        return true;
    }
    CurSuit = ps;
    if (ChooseLowOrTopCd() != 0 && IsSuit(ChosenSuit) && HeldCount(CurSeat, ChosenSuit) > 0) Done = true;
    return true;
}

} // namespace

void KeptPlanRules(bool& Done)
{
    const i32 t = DealState.TrumpSuit, ps = PlanSuits[0];
    ChosenSuit = t;
    if (Done || !IsSeat(CurSeat) || !PlanKeepF || !IsSuit(ps)) return;
    const i32 partner = PartnerOf(CurSeat);
    if (DropThePlanWhenTrumpsBreakBadly(t) || TopFromASingletonOppositeLength(ps, partner, Done) ||
        SlamRuffingPlanToTheLaterRules(t, Done))
        return;
    ThePlannedSuitPartnerIsVoidIn(ps, partner, Done);
}

} // namespace kestrix
