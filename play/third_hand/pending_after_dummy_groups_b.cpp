#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix {

// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyAceHeadedHoldingRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummySequenceOverPartnerRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyRuffAndDiscardRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyHonoursAroundDummyRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyAdvancedLevelRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyPartnerLowCardRules(bool&, DefAfterDummyFacts&) { return false; }

} // namespace kestrix
