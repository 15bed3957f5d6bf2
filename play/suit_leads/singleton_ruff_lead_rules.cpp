// The declaring side's early and later leads around singletons and ruffs:
// early a low lead to partner's entry that starts a ruffing plan in trumps,
// a strong suit or a singleton; later the singleton, the plan suit through
// the later lead rules, partner's entry and the high cards.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/predicates/suit_contract_lead_services.h"

namespace kestrix {

namespace {

using namespace lead_terms;

void EarlyRuffPlanOrStrongSuit(bool& Done, i32 t)
{
    if (!Done && PlayedCountOf(t) == 3 && (SideTrumpLen == 8 || SideTrumpLen == 9) && !IsTrumpSideLongSuit() &&
        Mine(t, 2) == kKing && HeHolds(t, 1) && OnlyLhoOutOfTrumps() && FindPartnerEntry(false) && ChooseLowestCd()) {
        PlanSuits[0] = t;
        RuffPlanF = true;
        Done = true;
        return;
    }
    if (!Done && FindStrongSuitToLead() && DecideHeldTop(Done)) return;
    if (!Done && PickSingletonSuit() && ChooseTopCard(true) != 0) {
        Done = true;
        PlanSuits[0] = ChosenSuit;
    }
}

void LaterSingletonPlanOrEntry(bool& Done, i32 played, i32 t)
{
    if (PickSingletonSuit()) {
        PlanSuits[0] = ChosenSuit;
        DecideHeldTop(Done);
    } else if (PlanSuits[0] > 0) {
        LaterLeadRules(Done);
    } else if (played == 9 && PartnerLetter() == DummyLetter && FindPartnerEntry(false) && ChooseLowestCd()) {
        Done = true;
    }
    // A defender or the dummy with a short high trump: the top of the suit
    // the steps above left chosen, only when the leader holds it.
    if (!Done && !IsDeclarer() && Mine(t, 1) >= kKing && !IHold(t, 3)) {
        DecideHeldTop(Done);
        return;
    }
    if (!Done && Level() < '6' && played > 5 && HeHolds(t, 1) && FindKingOrAceSuit() && HeIsVoid(ChosenSuit) &&
        IHold(ChosenSuit, 2) && RhoOutOfTrumps() && ChooseLowestCd()) {
        Done = true;
        return;
    }
    if (!Done && FindKingOrAceSuit()) DecideHeldTop(Done);
}

} // namespace

void SingletonRuffLeadRules(bool& Done)
{
    const i32 played = CardsPlayedByCurSeat();
    const i32 t = DealState.TrumpSuit;
    if (played < 5) EarlyRuffPlanOrStrongSuit(Done, t);
    else LaterSingletonPlanOrEntry(Done, played, t);
}

} // namespace kestrix
