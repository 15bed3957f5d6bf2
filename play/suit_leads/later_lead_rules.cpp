// The later-trick lead cascade shared by every seat: the values it reads
// throughout, then its rule groups in order, each tried while it decides
// nothing, with the plan-suit branch run only for a plan suit the leader
// still holds.
#include <cstddef>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/later_lead_frame.h"

namespace kestrix {

namespace {

using Group = LaterStep (*)(bool&, TLaterLeadFacts&);

// The plan-suit branch up to the two-card rules, and after them.
constexpr Group kPlanSuitHead[] = {LaterPlanSuitHonourTree, LaterPlanHonourLeads, LaterPlanCashAndEntries};
constexpr Group kTwoCardRules[] = {LaterTwoCardOpeningSteps, LaterTwoCardEntriesAndRuffs, LaterTwoCardFinesses,
                                   LaterTwoCardLongSuitLeads};
constexpr Group kPlanSuitTail[] = {LaterPartnerRuffsAndPlanRuns, LaterSlamPlansAndLongFit, LaterFinessesRuffsAceOut,
                                   LaterTrumpSuitPlansAndFallbacks};

// Runs the groups in order; false when one ended the routine at once.
template <std::size_t N>
bool RunGroups(const Group (&groups)[N], bool& Done, TLaterLeadFacts& f)
{
    for (Group g : groups)
        if (g(Done, f) == LaterStep::EndNow) return false;
    return true;
}

} // namespace

TLaterLeadFacts LaterLeadEntryValues()
{
    TLaterLeadFacts f;
    f.LeaderIsDeclarer = IsDeclarer();
    f.Partner = PartnerSeat();
    f.SavedCurSuit = CurSuit;
    f.TrumpsAccounted = TrumpsAllAccounted();
    f.TricksPlayed = CardsPlayedByCurSeat();
    f.TrumpSuit = DealState.TrumpSuit;
    f.LeaderOnDefence = BidSeatIsDefender();
    SideFirstBid(f.FirstBid);
    // Without trumps the comparison means nothing: the side is taken not to
    // hold more, so the rules that read it stay quiet in notrump.
    f.MoreTrumpsThanOpps = SuitContract && SideHasMoreTrumps();
    return f;
}

namespace {

bool LeaderHoldsPlanSuit()
{
    const i32 p = PlanSuits[0];
    return IsSuit(p) && IsSeat(CurSeat) && RankOf(CurSeat, p, 1) != 0;
}

} // namespace

void LaterLeadRules(bool& Done)
{
    // The cascade re-enters itself after rewriting the plan and hands the
    // lead to the trump-drawing chain, which may call it again: past the
    // bound it decides nothing and the closing steps of the lead choose.
    LeadChainDepthScope depth;
    if (!depth.Entered()) return;
    TLaterLeadFacts f = LaterLeadEntryValues();
    CurSuit = f.SavedCurSuit;

    LaterTrumpControlGroup(Done, f);
    if (LaterPlanSuitChecks(Done, f) == LaterStep::EndNow) return;
    // The plan-suit branch runs only while nothing is decided and the leader
    // still holds a card of the plan suit.
    if (!Done && LeaderHoldsPlanSuit()) {
        if (!RunGroups(kPlanSuitHead, Done, f)) return;
        // The two-card plan-suit rules run only where the cashing and entries
        // group hands over to them, and stop where one of them ends the run.
        for (Group g : kTwoCardRules)
            if (f.TwoCardPlanRules && g(Done, f) == LaterStep::EndNow) return;
        if (!RunGroups(kPlanSuitTail, Done, f)) return;
    }
    if (LaterLeadClosingRules(Done, f) == LaterStep::EndNow) return;
    CurSuit = f.SavedCurSuit;
}

} // namespace kestrix
