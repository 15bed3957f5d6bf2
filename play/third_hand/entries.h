// What the rules of the third hand's play of the declarer, the dummy and
// the defenders offer the other rule families and the dispatchers: the
// entries they call and the tests and notes they share.
#pragma once

#include "core/state.h"
#include "play/predicates/follow_facts.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

void ThirdHandCommonRules(bool& Decided, TFollowFacts& facts);

void DeclarerThirdHandChain(bool& Decided, TFollowFacts& facts);

// The declarer's third-hand stages after the first and DeclThirdHandRules.
void DeclarerThirdLaterStages(bool& Decided, TFollowFacts& facts);

void DefThirdCd(bool& Decided);

void DummyThirdHandRules(bool& Decided, bool& DummyStopF);

} // namespace kestrix
