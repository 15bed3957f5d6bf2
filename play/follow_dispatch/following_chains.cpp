#include "play/follow_dispatch/follow_dispatch.h"

namespace kestrix {

// The following-play rule chains come later; until then each decides nothing.
void FollowPreliminaryRules(bool&, TFollowFacts&) {}
void ThirdHandCommonRules(bool&, TFollowFacts&) {}
void DeclarerThirdHandChain(bool&, TFollowFacts&) {}
void SecondHandCd(bool&) {}
void DefThirdCd(bool&) {}

} // namespace kestrix
