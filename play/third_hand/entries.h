// What the rules of the third hand's play of the declarer, the dummy and
// the defenders offer the other rule families and the dispatchers: the
// entries they call and the tests and notes they share.
#pragma once

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/follow_facts.h"
// The short A-K-Q test the declaring side's lead chains ask too.
#include "play/third_hand/find_short_akq_tripleton_suit.h"

namespace kestrix {

// Third hand, any role, before the role's own rules decide.
void ThirdHandCommonRules(bool& Decided, TFollowFacts& facts);

// The declarer's third-hand card to the dummy's lead.
void DeclarerThirdHandChain(bool& Decided, TFollowFacts& facts);

// The declarer's third-hand stages after the first and DeclThirdHandRules.
void DeclarerThirdLaterStages(bool& Decided, TFollowFacts& facts);

// The card of a defender third to its partner's lead.
void DefThirdCd(bool& Decided);

// Dummy's card at third hand after the declarer's lead.
void DummyThirdHandRules(bool& Decided, bool& DummyStopF);

} // namespace kestrix
