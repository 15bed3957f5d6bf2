#include "play/predicates/plan_memory.h"

namespace kestrix {

TCashPlansRec CashPlans;

void ClearCashPlanA() { CashPlans.SeatA = CashPlans.SuitA = 0; }
void ClearCashPlanB() { CashPlans.SeatB = CashPlans.SuitB = 0; }
void ClearCashPlans() { CashPlans = TCashPlansRec{}; }

TCashPlansRec CashingPlans;

void ClearCashingPlans() { CashingPlans = TCashPlansRec{}; }

i32 LastRuleSuit = 0;
i32 PlanLeaderSeat = 0;

bool SideAKQSuitF = false;

bool GoodTrumpHonours = false;

} // namespace kestrix
