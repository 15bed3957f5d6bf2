#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix {

// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyTrickOneHonourRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyNotrumpAndDummyKingRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyNotedSuitRuffDiscardRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummySignalUnderPartnerAceRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyCountSignalUnderAceRules(bool&, DefAfterDummyFacts&) { return false; }
// Stand-in until this group is built: none of its rules fires yet.
bool AfterDummyPartnerHonourWinsRules(bool&, DefAfterDummyFacts&) { return false; }

} // namespace kestrix
