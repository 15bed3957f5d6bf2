// Partner's long ace-headed suit with the king and queen both out: the
// finesse suit the declaring side plans to lead toward.
#pragma once

namespace kestrix {

// The first suit where partner's top card is the ace and its third the
// nine or higher, CurSeat's top card is the nine or higher, the opponents
// hold the king and the queen, the combined count is seven or more and
// partner is longer: PlanSuits[0], LeadPlan.DeclSuit and ChosenSuit := it,
// PlanActiveF := 1. CurSuit restored.
bool FindPartnerAceSuitKQOut();

} // namespace kestrix
