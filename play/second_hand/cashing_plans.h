// The seats' cashing plans, kept from trick to trick, and the tests the
// declarer's second-hand card reads when it is void in the suit led.
#pragma once

#include "core/state.h"
#include "play/predicates/plan_memory.h"
#include "play/second_hand/suit_plans.h"
#include "play/second_hand/entries.h"

namespace kestrix {

// A slam where the seat holds only trumps and the suit led is no sure
// trick for it. CurSuit is left on trumps either way.
bool SlamOnlyTrumpsLeft();

// The first side suit where CurSeat holds four or more and partner three
// or more with few honours between them: ChosenSuit. CurSuit restored.
bool FindSideSuitFewHonours();

} // namespace kestrix
