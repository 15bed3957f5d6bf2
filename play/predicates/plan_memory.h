// Plans and notes the following rules keep from trick to trick: the seats'
// cashing plans, the suit and seat of a few plans, and the side's good top
// honours. All start each deal cleared (the play-memory reset).
#pragma once

#include "core/state.h"

namespace kestrix {

// Two plans, each a seat that will keep playing a suit; 0 = empty.
struct TCashPlansRec {
    i32 SuitA = 0, SuitB = 0;
    i32 SeatA = 0, SeatB = 0;
};
extern TCashPlansRec CashPlans;
// Keeps `seat` playing `suit` in the first plan when it is empty, else in
// the second when that is empty and the first is another seat's.
void RecordCashPlan(TCashPlansRec& plans, i32 seat, i32 suit);
void ClearCashPlanA();
void ClearCashPlanB();
void ClearCashPlans();

// Two plans, each a seat that will keep cashing a suit it holds the master
// of; 0 = empty. Cleared at each deal, kept by the undo snapshots.
extern TCashPlansRec CashingPlans;
void ClearCashingPlans();

extern i32 LastRuleSuit;     // the suit of the rule that ran the side's long suit
extern i32 PlanLeaderSeat;   // the seat planned to ruff with a high trump

extern bool SideAKQSuitF;  // the side holds a side suit's ace, king and queen

// Set once the side's top trump honours (or a side suit's, by the same
// mark) are found good; cleared at each new deal, never during it.
extern bool GoodTrumpHonours;

} // namespace kestrix
