// The later groups of the defender's third card after the dummy's card, in
// their order; the first group whose rule fires ends the cascade.
#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix {

namespace {

using LaterGroupFn = bool (*)(bool&, DefAfterDummyFacts&);

constexpr LaterGroupFn kLaterGroups[] = {
    AfterDummyTrickOneHonourRules,       AfterDummyNotrumpAndDummyKingRules,
    AfterDummyNotedSuitRuffDiscardRules, AfterDummySignalUnderPartnerAceRules,
    AfterDummyCountSignalUnderAceRules,  AfterDummyPartnerHonourWinsRules,
    AfterDummyAceHeadedHoldingRules,     AfterDummySequenceOverPartnerRules,
    AfterDummyRuffAndDiscardRules,       AfterDummyHonoursAroundDummyRules,
    AfterDummyAdvancedLevelRules,        AfterDummyPartnerLowCardRules,
    AfterDummyMasterOverDummyHonourRules, AfterDummyDiscardAndSequenceRules,
    AfterDummyPartnerWinningRules,       AfterDummyDummyWinsAndRuffRules,
    AfterDummyBeatDummyWinnerRules,      AfterDummyLastRulesAndFallback,
};

} // namespace

bool DefThirdAfterDummyLaterGroups(bool& Done, DefAfterDummyFacts& f)
{
    for (LaterGroupFn group : kLaterGroups)
        if (group(Done, f)) return true;
    return false;
}

} // namespace kestrix
