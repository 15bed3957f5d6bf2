// A solid seven-card fit with the jack out and the ten accounted for, as the
// plan.
#pragma once

namespace kestrix {

// With a long suit for the side, the first suit (one suit left out of the
// search) with three of A-K-Q dealt to the side, seven or more together,
// the jack out and the ten accounted for: ChosenSuit and the plan suit :=
// it, the plan active. CurSuit restored.
bool FindSolidFitSuitTenHeld();

} // namespace kestrix
