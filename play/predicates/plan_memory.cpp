#include "play/predicates/plan_memory.h"

namespace kestrix {

TCashPlansRec CashPlans;

void ClearCashPlanA() { CashPlans.SeatA = CashPlans.SuitA = 0; }
void ClearCashPlanB() { CashPlans.SeatB = CashPlans.SuitB = 0; }
void RecordCashPlan(TCashPlansRec& plans, i32 seat, i32 suit)
{
    if (plans.SeatA == 0) {
        plans.SeatA = seat;
        plans.SuitA = suit;
    } else if (plans.SeatA != seat && plans.SeatB == 0) {
        plans.SeatB = seat;
        plans.SuitB = suit;
    }
}

void ClearCashPlans() { CashPlans = TCashPlansRec{}; }

TCashPlansRec CashingPlans;

void ClearCashingPlans() { CashingPlans = TCashPlansRec{}; }

i32 LastRuleSuit = 0;
i32 PlanLeaderSeat = 0;

bool SideAKQSuitF = false;

bool GoodTrumpHonours = false;

} // namespace kestrix
