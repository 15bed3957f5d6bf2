// Reads and one small rule set for the trump-drawing chain's singleton and
// long-fit leads: the side's hold on a singleton suit and on its trump
// honours, partner's first void, a plan on dummy's long suit, and the leads
// from a master singleton with trumps behind it.
#pragma once

#include "core/state.h"

namespace kestrix {

// In CurSeat's first singleton suit, the ace, king and queen are each held
// by CurSeat or partner or were played by one of them. Writes nothing.
bool SideOwnsSingletonSuitAKQ();
// CurSeat's and partner's top four trumps hold three or more cards of jack
// or higher between them. Writes nothing.
bool SideHasThreeTrumpJackPlus();
// The first suit (spades, hearts, clubs, diamonds; trumps included) where
// partner is void and CurSeat holds cards; 0 when none. Writes nothing.
i32 FirstPartnerVoidSuitHeld();
// Dummy's long side suit where CurSeat holds one card, the side eight or
// more and dummy the master: the lead plan names it for CurSeat (marked).
// CurSeat and CurSuit restored.
bool DummyLongSuitPlan();
// The leads from CurSeat's singleton suit (CurSuit on entry) when it holds
// trumps beside it: a trump lead holding partner's ruff back, the lowest
// trump toward partner's length, the top trump, or a low-or-top trump.
// Always leaves PlanHoldF set.
void SingletonMasterTrumpRules(bool& Done);

} // namespace kestrix
