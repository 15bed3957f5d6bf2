// The seats' cashing plans, kept from trick to trick, and the tests the
// declarer's second-hand card reads when it is void in the suit led.
#pragma once

#include "core/state.h"
#include "play/second_hand/suit_plans.h"

namespace kestrix {

// Two plans, each a seat that will keep cashing a suit it holds the master
// of; 0 = empty. Cleared at each deal, kept by the undo snapshots.
extern TCashPlansRec CashingPlans;
void ClearCashingPlans();

// CurSeat's cashing suit, or the first suit (not the suit led nor trumps)
// where CurSeat's top card is the master and partner's top card no sure
// winner, noted as a plan when CurSeat holds two or more: ChosenSuit.
// CurSuit restored.
bool PickCashingSuitPlan();

// A slam where the seat holds only trumps and the suit led is no sure
// trick for it. CurSuit is left on trumps either way.
bool SlamOnlyTrumpsLeft();

// The first side suit where CurSeat holds four or more and partner three
// or more with few honours between them: ChosenSuit. CurSuit restored.
bool FindSideSuitFewHonours();

} // namespace kestrix
