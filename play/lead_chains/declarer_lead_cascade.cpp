#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/entries.h"

#include <array>
#include <cstddef>

namespace kestrix {

namespace {

using CascadeBlock = CascadeStep (*)(bool&, TLeadFacts&);

// The blocks in the cascade's order.
constexpr std::array<CascadeBlock, 26> kCascade = {
    PlanSuitContinuation,
    TrumpPlanBlock,
    SlamTrumpControlCashing,
    NineCardFitEntryGroups,
    NineCardFitDrawOrRuff,
    TopTrumpsOutPlans,
    OwnPlanBlock,  // a start point
    FinesseSetUpsNotedSuitSlamPlans,
    OppsStillHoldTrumpsLeads,
    PartnerSingletonLongSideSuits,
    TwoTopTrumpsTrumpPlans,
    SuitPartnerCanRunVoidAtStart,
    PartnerVoidHoldsTrumps,  // a start point
    SkipLongFitSlamSingletons,
    SlamSuitReachingPartner,
    SlamTrumpsDrawnStrongSuit,
    SlamOpeningLeadSuitPartnerWinners,
    SureTricksRuffOrDraw,
    MarkedHonourSuitEarlySingletons,
    TrumpBlockBelowSlam,
    PartScoreTrumpHandOvers,
    PartnerSingletonBlockGate,
    PartnerSingletonBlock,
    LeadsAfterTrumpsDrawn,
    PartnerRuffLastTrumps,
    LongSuitRuleSets,
};

constexpr std::size_t IndexOf(CascadeBlock block)
{
    for (std::size_t i = 0; i < kCascade.size(); ++i)
        if (kCascade[i] == block) return i;
    return kCascade.size();
}

constexpr std::size_t StartOf(LeadCascadeStart start)
{
    switch (start) {
    case LeadCascadeStart::OwnPlan: return IndexOf(OwnPlanBlock);
    case LeadCascadeStart::LongFit: return IndexOf(PartnerVoidHoldsTrumps);
    case LeadCascadeStart::First: break;
    }
    return 0;
}

} // namespace

void DeclarerLeadCascade(bool& Decided, TLeadFacts& facts, LeadCascadeStart start)
{
    std::size_t i = StartOf(start);
    while (i < kCascade.size()) {
        const std::size_t at = i;
        switch (kCascade[i](Decided, facts)) {
        case CascadeStep::Next: ++i; break;
        case CascadeStep::ToClosing: return;
        case CascadeStep::ToOwnPlan: i = IndexOf(OwnPlanBlock); break;
        case CascadeStep::PastNineCardFit: i = IndexOf(TopTrumpsOutPlans); break;
        case CascadeStep::ToPartnerSingleton: i = IndexOf(PartnerSingletonBlock); break;
        case CascadeStep::PastPartnerSingleton: i = IndexOf(LeadsAfterTrumpsDrawn); break;
        case CascadeStep::PastTrumpBlock: i = IndexOf(PartScoreTrumpHandOvers); break;
        }
        // Every jump goes forward; one that would not is taken as the next block.
        if (i <= at) i = at + 1;
    }
}

} // namespace kestrix
