// A plan toward partner's master suit while CurSeat leads from A-K or A-Q
// opposite partner's jack.
#pragma once

namespace kestrix {

// PlanPartnerMasterSuit holds, CurSeat holds a suit headed by the ace with
// the king or queen second (the first such becomes ChosenSuit), and
// partner's top card there is the jack; otherwise LeadPlan's DeclSeat and
// DeclSuit are put back and the result is false.
bool PlanPartnerMasterJackTop();

} // namespace kestrix
