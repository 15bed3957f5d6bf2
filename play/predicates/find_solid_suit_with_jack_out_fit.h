// A suit the side was dealt three of the top honours in with the jack
// accounted for, beside another such suit of seven or more cards whose jack
// is still out.
#pragma once

namespace kestrix {

// The first suit where the side was dealt three or more of the ace, king
// and queen and the jack is accounted for, when another suit with the same
// dealt honours, seven or more cards together and the jack out exists:
// ChosenSuit and the declaring side's plan suit := it, PlanActiveF set, true.
// CurSuit restored.
bool FindSolidSuitWithJackOutFit();

} // namespace kestrix
