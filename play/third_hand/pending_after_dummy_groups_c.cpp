#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix {

// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyMasterOverDummyHonourRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyDiscardAndSequenceRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyPartnerWinningRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyDummyWinsAndRuffRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyBeatDummyWinnerRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyLastRulesAndFallback(bool&, DefAfterDummyFacts&) { return false; }

} // namespace kestrix
