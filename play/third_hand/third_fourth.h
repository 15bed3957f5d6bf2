// Third- and fourth-hand play and the closing fallback that plays the card
// of every following computer seat.
#pragma once

#include "core/state.h"
#include "play/fourth_hand/entries.h"
#include "play/third_hand/entries.h"
// FirstSideNotedSuit, shared with the lead chains.
#include "play/predicates/side_noted_suit.h"

namespace kestrix {

void DeclThirdHandRules(bool& Decided);
// Tests the dispatch asks about the declarer's third hand after dummy's
// lead. A singleton discarded to start ruffing (the card left in the
// cursors, CurSuit put back when false):
bool DiscardSingletonForRuffPlan();
// A singleton master in a suit dummy is void in is ready for the plan
// (ChosenSuit).
bool SingletonMasterPlanReady();
// The side controls trumps and dummy's honour in the suit led is a middle one.
bool TrumpControlDummyMidHonour();
// A small slam on a trump lead with the queen out and a side suit doubleton
// in both hands without the master (ChosenSuit).
bool SlamTrumpQueenOutBothDoubleton();

} // namespace kestrix
