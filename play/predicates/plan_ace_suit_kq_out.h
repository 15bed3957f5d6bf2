// A plan in an untouched suit headed by CurSeat's ace with king and queen out.
#pragma once

namespace kestrix {

// The first untouched suit where CurSeat's top card is the ace, both hands'
// second cards are the nine or higher, the king and queen are outstanding
// and the side holds seven or more cards together: the suit becomes the
// plan (PlanSuits[0], the side's suit mark, LeadPlan.DeclSuit with
// DeclSeat CurSeat, PlanActiveF) and ChosenSuit.
bool PlanAceSuitKQOut();

} // namespace kestrix
