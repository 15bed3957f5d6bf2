#include "bidding/common/late_round_picks.h"

namespace kestrix {

// Stand-in until the late-round pickers are built: it chooses no strain.
void ThirdOrLastCallStrain(WideChar& strain) { strain = 'b'; }

} // namespace kestrix
