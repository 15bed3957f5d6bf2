// The mid-play lead cascade for tricks 2 to 13 of a suit contract: the
// values taken on entry, the first group's gate and its plan hand-over, and
// the order of the rule groups.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

TMidLeadFacts TakeMidLeadFacts()
{
    TMidLeadFacts f;
    f.MoreTrumps = SideHasMoreTrumps();
    f.TrumpsKnown = TrumpsAllAccounted();
    f.Partner = PartnerSeat();
    f.PrevWinSuit = LeadCard.Suit;
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.Trumps = DealState.TrumpSuit;
    f.DeclarerF = IsDeclarer();
    OppFirstBid(f.OppBid);
    // The finder keeps what it finds in StrongSideSuit as well.
    f.StrongSuit = StrongSideSuit != 0 ? StrongSideSuit : FindStrongSideSuit();
    return f;
}

bool MidFirstGroupRuns(bool Done, const TMidLeadFacts& f)
{
    if (Done || !AdvancedLevel() || f.TrumpsKnown) return false;
    return RuffPlanF || (f.StrongSuit != 0 && f.CardsPlayed < 5);
}

namespace {

// The first group; true when it handed the lead back for the declaring
// side's own plan.
bool FirstGroup(bool& Done, const TMidLeadFacts& f)
{
    MidOppNotrumpTrumpRule(Done, f);
    // Without a long side suit the leader holds, the cash-and-ruff leads
    // have their say; their rules leave a decided lead alone.
    if (LongestSideLongSuit(true) == 0) CashAndRuffLeadRules(Done);
    if (!Done && LeadPlan.DeclSuit != 0) return true;
    MidStrongSuitTrumpRules(Done, f);
    MidEightTrumpRules(Done, f);
    if (MidPartnerVoidCashRules(Done, f) != MidStep::ToLongSuitBlock) MidPartnerRuffTrumpRules(Done, f);
    MidDummyLongSuitRules(Done, f);
    MidLongSuitClosingRules(Done, f);
    return false;
}

// The groups after the first, up to the closing rules.
void LaterGroups(bool& Done, const TMidLeadFacts& f)
{
    using Group = MidStep (*)(bool&, const TMidLeadFacts&);
    constexpr Group kBefore[] = {MidAfterFirstGroupRules, MidGameTrumpControlRules, MidTowardPartnerWinnerRules,
                                 MidSecondLongSuitRules};
    for (Group g : kBefore)
        if (g(Done, f) == MidStep::ToClosing) return;
    MidStep step = MidTwoTrumpsOutRules(Done, f);
    if (step == MidStep::ToClosing) return;
    if (step != MidStep::ToRuffRules && MidTwoTrumpsOutLaterRules(Done, f) == MidStep::ToClosing) return;
    if (MidRuffAndTrumpRules(Done, f) == MidStep::ToClosing) return;
    if (MidReviseLeadRules(Done, f) == MidStep::ToClosing) return;
    MidReviseLeadPlanRules(Done, f);
}

} // namespace

void MidLeadRules(bool& Done, bool& PlanPendingF)
{
    const TMidLeadFacts f = TakeMidLeadFacts();
    if (MidFirstGroupRuns(Done, f) && FirstGroup(Done, f)) {
        // The declaring side already has a planned suit: the dispatcher
        // goes on with its plan-continuation rules.
        PlanPendingF = true;
        return;
    }
    LaterGroups(Done, f);
    MidClosingRules(Done, f);
}

} // namespace kestrix
