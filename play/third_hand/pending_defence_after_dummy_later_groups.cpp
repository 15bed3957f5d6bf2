#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix {

// Stand-in until the later groups of the defender's third card after the dummy's card are built: it decides nothing.
bool DefThirdAfterDummyLaterGroups(bool&, DefAfterDummyFacts&) { return false; }

} // namespace kestrix
