// Whether partner can ruff the side's planned suit in a slam.
#pragma once

namespace kestrix {

// The plan suit PlanSuits[0] is a side suit the plan still runs (PlanActiveF)
// in a contract of six or more with tricks to spare (TrickMargin > 0);
// CurSeat holds it, partner is void there with trumps left, and the
// opponents still hold trumps. Then the plan is held too (PlanHoldF := 1).
bool PartnerRuffsPlanSuit();

} // namespace kestrix
