// The Rule-of-Eleven placing, the seats' weak-suit plans kept from trick to
// trick, and the suit-length functions of the following play.
#pragma once

#include "core/state.h"

namespace kestrix {

// Two plans, each a seat that will keep playing a suit; 0 = empty.
struct TCashPlansRec {
    i32 SuitA = 0, SuitB = 0;
    i32 SeatA = 0, SeatB = 0;
};
extern TCashPlansRec CashPlans;
void ClearCashPlanA();
void ClearCashPlanB();
void ClearCashPlans();

// The card led to the last trick, a four to a seven, leaves partner the
// higher cards of its suit by the Rule of Eleven.
bool RuleOfElevenPlacesCards();
// CurSeat's plan suit, or the first suit (not the suit led nor trumps)
// where the side holds no winner and CurSeat no guarded honour, noted as a
// plan when CurSeat holds two or more: ChosenSuit. CurSuit restored.
bool PickWeakSuitPlan();
bool RepeatTopOrWinnerIsMaster();

// ---- Suit lengths ----
i32 StrictLongestDummySuit();
// The first doubleton of the seat to play (the dummy's counted lengths when
// the dummy plays, else the held ones); 0 when none.
i32 FirstCountedDoubletonSuit();
// The played cards of CurSuit and the seat's own make all thirteen.
bool OthersOutOfSuit();

} // namespace kestrix
