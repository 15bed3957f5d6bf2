// Rule stages of the following play that are not built yet: each decides
// nothing, so the later stages and the closing steps choose the card.
#include "play/follow_dispatch/declarer_third_stages.h"
#include "play/follow_dispatch/defender_third_rules.h"
#include "play/follow_dispatch/dummy_second.h"
#include "play/follow_dispatch/second_hand_rules.h"

namespace kestrix {

// The rest of the declarer's fourth stage is built by a later issue.
void DeclarerThirdFourthStageRest(bool&, TFollowFacts&) {}
// The first groups of the declarer's last stage are built by a later issue;
// until then the stage goes straight on to its later rules.
void DeclarerThirdLastStage(bool& Decided, TFollowFacts& f) { DeclarerThirdLastStageLater(Decided, f); }
// The later rules of the declarer's last stage and its catch-all are built
// by a later issue.
void DeclarerThirdLastStageLater(bool&, TFollowFacts&) {}

} // namespace kestrix
