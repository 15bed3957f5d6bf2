#include "play/follow_dispatch/follow_dispatch.h"

namespace kestrix {

// The following-play rule chains come later; until then each decides nothing.
void DeclarerThirdLaterStages(bool&, TFollowFacts&) {}

} // namespace kestrix
