// The frame of the declaring side's inline lead cascade: the step a block
// hands back and the blocks in the cascade's order. Each block is one file of
// this folder named for what it decides. Its rules run only while nothing is
// decided unless the block says otherwise, so the frame runs every block from
// the start point on and only the steps below change its order.
#pragma once

#include "core/state.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

// What the cascade does after a block.
enum class CascadeStep {
    Next,                  // go on with the next block
    ToClosing,             // leave the cascade: the closing rules follow
    ToOwnPlan,             // resume at the own-plan block
    PastNineCardFit,       // the nine-card fit block was not entered: pass its rest
    ToPartnerSingleton,    // the partner-singleton block's rules, its guard holding
    PastPartnerSingleton,  // the partner-singleton block's guard failed: pass the block
    PastTrumpBlock,        // pass the trump block below slam
};

// The card to lead in ChosenSuit, read by several blocks; it may hand the
// lead to the trump-drawing chain or to the later lead rules.
void ChosenSuitCardRules(bool& Decided, TLeadFacts& facts);

// The blocks, in the cascade's order.
CascadeStep PlanSuitContinuation(bool& Decided, TLeadFacts& facts);
CascadeStep TrumpPlanBlock(bool& Decided, TLeadFacts& facts);
CascadeStep SlamTrumpControlCashing(bool& Decided, TLeadFacts& facts);
CascadeStep NineCardFitEntryGroups(bool& Decided, TLeadFacts& facts);
CascadeStep NineCardFitDrawOrRuff(bool& Decided, TLeadFacts& facts);
CascadeStep TopTrumpsOutPlans(bool& Decided, TLeadFacts& facts);
CascadeStep OwnPlanBlock(bool& Decided, TLeadFacts& facts);
CascadeStep FinesseSetUpsNotedSuitSlamPlans(bool& Decided, TLeadFacts& facts);
CascadeStep OppsStillHoldTrumpsLeads(bool& Decided, TLeadFacts& facts);
CascadeStep PartnerSingletonLongSideSuits(bool& Decided, TLeadFacts& facts);
CascadeStep TwoTopTrumpsTrumpPlans(bool& Decided, TLeadFacts& facts);
CascadeStep SuitPartnerCanRunVoidAtStart(bool& Decided, TLeadFacts& facts);
CascadeStep PartnerVoidHoldsTrumps(bool& Decided, TLeadFacts& facts);
CascadeStep SkipLongFitSlamSingletons(bool& Decided, TLeadFacts& facts);
CascadeStep SlamSuitReachingPartner(bool& Decided, TLeadFacts& facts);
CascadeStep SlamTrumpsDrawnStrongSuit(bool& Decided, TLeadFacts& facts);
CascadeStep SlamOpeningLeadSuitPartnerWinners(bool& Decided, TLeadFacts& facts);
CascadeStep SureTricksRuffOrDraw(bool& Decided, TLeadFacts& facts);
CascadeStep MarkedHonourSuitEarlySingletons(bool& Decided, TLeadFacts& facts);
CascadeStep TrumpBlockBelowSlam(bool& Decided, TLeadFacts& facts);
CascadeStep PartScoreTrumpHandOvers(bool& Decided, TLeadFacts& facts);
CascadeStep PartnerSingletonBlockGate(bool& Decided, TLeadFacts& facts);
CascadeStep PartnerSingletonBlock(bool& Decided, TLeadFacts& facts);
CascadeStep LeadsAfterTrumpsDrawn(bool& Decided, TLeadFacts& facts);
CascadeStep PartnerRuffLastTrumps(bool& Decided, TLeadFacts& facts);
CascadeStep LongSuitRuleSets(bool& Decided, TLeadFacts& facts);

} // namespace kestrix
