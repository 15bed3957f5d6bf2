// Suit finders and plans of the trump-drawing chain's slam and endgame
// rules: blocked honours, split honours, the two-honour suit, the suit to
// cash before partner ruffs, the singleton honour in a short fit, partner's
// K-Q suit, the other suit of a two-suiter and the plan suit's tricks.
#pragma once

#include "core/state.h"

namespace kestrix {

// With every trump accounted for or an opponent's last trump above ours,
// and both hands holding trumps: the first side suit whose honours block
// between the two hands (ace-king, ace-king-queen or a bare king after the
// ace in one hand, ace or king with the queen second opposite, a bare low
// card opposite partner's top, and the short honour doubletons).
// ChosenSuit := it; LeadPlan records it for the leader.
bool BlockedHonourSuitPlan();

// The leader holds two suits, one of them trumps: ChosenSuit := the other
// (also when false); true when it can be established (CanEstablishSuit) and
// the leader's second card there is the ten or higher. CurSuit restored.
bool CanEstablishOtherSuit();

// The last side suit where the leader's top is the master and partner is
// void, while another side suit without the side's long mark is held by
// both hands with each second card below the ten, and the opponents have
// not both shown out of the suit led. ChosenSuit := it; CurSuit restored.
bool FindCashBeforeRuffSuit();

// The first side suit with a combined count below 5, dealt to the leader as
// a single card of the ten or higher, partner's second card the ten or
// higher, nothing played and the master out: ChosenSuit := it, LeadPlan
// records the trumps for the leader, marked. CurSuit restored.
bool FindSingletonHonourShortFit();

// With every trump accounted for: the first suit, trumps included, where
// two of the hands' top four cards together are the jack or higher, nothing
// played is the jack or higher, the leader holds only that suit and trumps,
// and the leader's two honours there are not both its own. ChosenSuit :=
// it; CurSuit restored.
bool FindTwoHonourSuitToLead();

// Some suit where the leader's second card is the jack or higher opposite
// partner's top below it, or each hand's top is the jack or higher with its
// second below; the second card played there is below the jack. Writes
// nothing.
bool HasSplitHonoursSuit();

// Partner's first K-Q suit, with partner's master suit (PlanPartnerMasterSuit)
// one the leader is void in and whose ace has not been played: ChosenSuit :=
// the K-Q suit, LeadPlan as recorded. Otherwise LeadPlan's seat and suit are
// put back.
bool PlanPartnerMasterWhereVoid();

// Every card of the plan suit is played or held by the side. CurSuit
// restored.
bool PlanSuitAllOurs();

// Partner's counted length in the plan suit, the leader's trumps and the
// side's tricks reach the contract's level. CurSuit restored.
bool PlanSuitTricksReachLevel();

} // namespace kestrix
