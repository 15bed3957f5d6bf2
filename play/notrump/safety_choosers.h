// Suit choosers of the declaring side's safety-play unit.
#pragma once

namespace kestrix {

// Partner holds a sure winner in a suit other than trumps, the suit of the
// current trick's first card and CurSuit.
bool PartnerHasWinnerElsewhere();

} // namespace kestrix
