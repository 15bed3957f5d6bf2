// The stages of the declarer's third-hand chain after the first stage and
// DeclThirdHandRules, run in order while nothing is decided.
#pragma once

#include "play/predicates/follow_facts.h"


namespace kestrix {

// Following when it cannot or need not win; void in the suit led, the
// discard, the ruffs and the trump plans.
void DeclarerThirdSecondStage(bool& Decided, TFollowFacts& f);
// The third stage: the suit led all the side's, then the tenace plays.
void DeclarerThirdStageThreeFirstRule(bool& Decided, TFollowFacts& f);
void DeclarerThirdTenacePlays(bool& Decided, TFollowFacts& f);
// The fourth stage: the dummy's card winning and trumps led, then the rest.
void DeclarerThirdDummyWinsAndTrumpLeads(bool& Decided, TFollowFacts& f);
void DeclarerThirdFourthStageRest(bool& Decided, TFollowFacts& f);
// The last stage, ending in its catch-all. Its first groups run in
// DeclarerThirdLastStage, which hands over to DeclarerThirdLastStageLater
// (the second-card finesses onward) when none of them ended the stage.
void DeclarerThirdLastStage(bool& Decided, TFollowFacts& f);
void DeclarerThirdLastStageLater(bool& Decided, TFollowFacts& f);

} // namespace kestrix
