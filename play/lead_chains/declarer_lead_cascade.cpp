#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/entries.h"
#include "play/predicates/rule_frame.h"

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

constexpr std::size_t StartOf(LeadCascadeStart start)
{
    switch (start) {
    case LeadCascadeStart::OwnPlan: return FrameIndexOf(kCascade, &OwnPlanBlock);
    case LeadCascadeStart::LongFit: return FrameIndexOf(kCascade, &PartnerVoidHoldsTrumps);
    case LeadCascadeStart::First: break;
    }
    return 0;
}

} // namespace

void DeclarerLeadCascade(bool& Decided, TLeadFacts& facts, LeadCascadeStart start)
{
    const auto next = [](CascadeStep step, std::size_t at) -> std::size_t {
        switch (step) {
        case CascadeStep::Next: break;
        case CascadeStep::ToClosing: return kLeaveFrame;
        case CascadeStep::ToOwnPlan: return FrameIndexOf(kCascade, &OwnPlanBlock);
        case CascadeStep::PastNineCardFit: return FrameIndexOf(kCascade, &TopTrumpsOutPlans);
        case CascadeStep::ToPartnerSingleton: return FrameIndexOf(kCascade, &PartnerSingletonBlock);
        case CascadeStep::PastPartnerSingleton: return FrameIndexOf(kCascade, &LeadsAfterTrumpsDrawn);
        case CascadeStep::PastTrumpBlock: return FrameIndexOf(kCascade, &PartScoreTrumpHandOvers);
        }
        return at + 1;
    };
    RunFrame(kCascade, StartOf(start), next, Decided, facts);
}

} // namespace kestrix
