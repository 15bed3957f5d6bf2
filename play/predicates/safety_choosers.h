// Suit choosers of the declaring side's safety-play unit.
#pragma once

namespace kestrix {

// Partner has a sure winner in a side suit other than the suit led to the
// trick and CurSuit. CurSuit restored.
bool PartnerHasWinnerElsewhere();

} // namespace kestrix
