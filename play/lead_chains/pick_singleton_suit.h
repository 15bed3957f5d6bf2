// The singleton suit the declaring side's lead rules would lead for
// partner: ChosenSuit, true when one fits.
#pragma once

namespace kestrix {

bool PickSingletonSuit();

} // namespace kestrix
